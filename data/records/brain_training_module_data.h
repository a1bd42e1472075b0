// The signed-in user's training: recent games and rides, the progress at each location, and the
// running totals. A reload from the server never takes away what the server has not yet accepted.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/module_data.h"
#include "data/records/tamsel_cycle_activity_progress.h"
#include "data/records/tamsel_cycle_session_record.h"
#include "platform/clock.h"

using ProgressPtr = std::shared_ptr<TamselCycleActivityProgress>;

class BrainTrainingModuleData final : public ModuleData {
 public:
  // Today included.
  static constexpr int RECENT_DAYS = 14;

  // With its progresses prepared, and filled from the signed-in user's file.
  static std::shared_ptr<BrainTrainingModuleData> FromLocal();
  // Takes back what still waits for upload in a file that was set aside and can now be read.
  void RescueSetAsideFiles();

  // A progress that was never exchanged with the server is not sent until the next load has told what the server has.
  void HoldUnseenProgresses();
  bool IsHoldingPendingProgress() const;

  StoredFields GetStoredFields() override;
  void ReadLocalJson(const Json& json) override;
  std::string GetQueryEndpoint(std::string_view param) const override;
  void ReadServerAnswer(const Json& json, std::string_view param) override;

  std::vector<std::shared_ptr<SessionRecord>> GetSessionHistory() const override;
  std::vector<std::shared_ptr<SavedData>> GetActivityProgresses() const override;
  void SetActivityProgresses() override;
  // Empty for a name that is no game location. Loads fill the same object and never replace it.
  ProgressPtr GetActivityProgress(std::string_view locationID) const;

  void AddBrainTrainingSessionToHistory(GameRecordPtr record);
  void AddCyclingSessionToHistory(RideRecordPtr record);
  std::vector<GameRecordPtr> GetRecentBrainTrainingSessionRecords() const { return recentBrainTrainingSessions; }
  std::vector<RideRecordPtr> GetRecentCyclingSessionRecords() const { return recentCyclingSessions; }
  // Picked from the recent ones on first use, and only added to from then on, until the local date changes.
  std::vector<GameRecordPtr> GetTodayBrainTrainingSessionRecords();
  std::vector<RideRecordPtr> GetTodayCyclingSessionRecords();

  // The totals stop at the largest int rather than overflow, whatever the server gave to start from.
  void AddTotalGameDuration(int seconds) { AddTo(totals.gameDurationInSeconds, seconds); }
  void AddTotalGamesPlayed() { AddTo(totals.gamesPlayed, 1); }
  void AddTotalCyclingDuration(int seconds) { AddTo(totals.cyclingDurationInSeconds, seconds); }
  void AddTotalDistanceTravelled(int metres) { AddTo(totals.distanceTravelled, metres); }
  // Takes one more ride into the mean, so it comes before AddTotalCyclingCompleted.
  void SetOverallAverageCadence(int cadence);
  void AddTotalCyclingCompleted() { AddTo(totals.cyclingCompleted, 1); }

  int GetTotalGameDuration() const { return totals.gameDurationInSeconds; }
  int GetTotalGamesPlayed() const { return totals.gamesPlayed; }
  int GetTotalCyclingDuration() const { return totals.cyclingDurationInSeconds; }
  int GetTotalDistanceTravelled() const { return totals.distanceTravelled; }
  int GetOverallAverageCadence() const { return totals.averageCadence; }

  int GetScheduleID() const { return scheduleID; }
  std::vector<std::string> GetSchedule() const { return schedule; }

 private:
  struct Totals {
    int gameDurationInSeconds = 0;
    int gamesPlayed = 0;
    int cyclingDurationInSeconds = 0;
    int distanceTravelled = 0;  // metres
    int averageCadence = 0;
    int cyclingCompleted = 0;
    // The rides' own cadences added up, so that the mean is rounded once, from the sum, as today's mean is.
    int cadenceSum = 0;
  };

  static void AddTo(int& total, int more);
  static int SumOf(double mean, int rides);
  void TakeUnsentFrom(const BrainTrainingModuleData& older);
  void ReadHistory(const Json& json);
  void ReadProgresses(const Json& json);

  std::vector<std::shared_ptr<TamselCycleSessionRecord>> sessionHistory;
  std::vector<ProgressPtr> activityProgresses;
  std::vector<RideRecordPtr> recentCyclingSessions;
  std::vector<GameRecordPtr> recentBrainTrainingSessions;
  std::optional<std::vector<GameRecordPtr>> todayBrainTrainingSessions;
  std::optional<std::vector<RideRecordPtr>> todayCyclingSessions;
  // The local dates that the two lists above were picked for.
  DateTime todayGamesDate, todayRidesDate;
  std::vector<std::string> schedule;
  int scheduleID = 0;
  bool schedule_IsCompleted = false;
  bool schedule_IsDisabled = false;
  Totals totals;
};
