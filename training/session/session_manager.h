// The training session of the signed-in user: their module data, the planned destinations with the cursor on the
// current one, the level that each game plays, and the figures that the hub shows. The demo sees no module data, not
// even that of a user who has signed out: every figure is then 0 and every level 1.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/brain_training_module_data.h"
#include "engine/core/component.h"
#include "platform/background_task.h"
#include "platform/storage/files.h"
#include "training/session/session_history.h"
#include "training/session/statistics.h"
#include "training/session/task.h"

// The running session's cursor.
struct TempTaskNfo {
  int currentTaskIdx = 0;
  // Every location drawn so far.
  std::vector<LocationID> CurrentTaskList;
};

class SessionManager final : public Component {
 public:
  static inline Handle<SessionManager> instance;

  SessionManager();

  // Reads the user's file and syncs it with the server. It always ends in `e_OnFinishLoadingModuleData`.
  void LoadModuleData();
  void SaveModuleDataLocally();
  std::shared_ptr<BrainTrainingModuleData> GetModuleData() const { return moduleData; }
  // Null without module data, and in the demo.
  ProgressPtr GetActivityProgress(std::string_view locationID) const;

  // The plan. Tasks live as long as this service, and a place planned twice is the same task.
  void StartNewSession();
  void SetupTaskList();
  // Makes the location with that value the destination after the current one.
  void SetNextDestination(int index);
  void CompleteCurrentTask();
  int GetCurrentTaskIndex() const { return tempdata.currentTaskIdx; }
  // Null before the first session.
  Task* GetCurrentTask() const;
  std::vector<Task*> GetUserTaskList() const { return userTaskList; }
  int GetTaskListCount() const { return static_cast<int>(userTaskList.size()); }
  bool IsCurrentTaskLocation(LocationID location) const;
  // Six more tasks follow whenever the list runs out.
  bool AreAllTasksCompleted() const { return false; }
  Task& GetTask(LocationID location) { return taskPool.at(static_cast<size_t>(location)); }
  std::vector<Task*> GetTasksOfCategory(Category category);

  // A place's name in the current language. An id that names no place comes back as it is.
  static std::string GetLocationNameViaID(LocationID locationID);
  static std::string GetLocationNameViaIDString(std::string_view locationID);
  static std::string GetLocationNameViaIndex(int index) { return GetLocationNameViaID(LocationID{index}); }

  // The level that a game plays, from 1 to 10: the highest unlocked at any of its three places, which all three then
  // share. Sustained attention always plays level 1.
  int GetHighestLevel(Category gameType);
  // The user's longest sustained attention, in seconds.
  int GetCHighestSustainedAttention() const;

  int GetAllTimeGameDuration() const { return Data().GetTotalGameDuration(); }
  int GetAllTimeNumberOfGamesPlayed() const { return Data().GetTotalGamesPlayed(); }
  int GetAllTimeCyclingDurationDashboard() const { return Data().GetTotalCyclingDuration(); }
  int GetAllTimeDistanceTravelledDashboard() const { return Data().GetTotalDistanceTravelled(); }
  int GetAllTimeAveragePedalRate() const { return Data().GetOverallAverageCadence(); }

  // The last 14 days.
  std::vector<GameRecordPtr> GetRecentBrainTrainingSessions() const;
  std::vector<RideRecordPtr> GetRecentPhysicalTrainingSessions() const;
  int GetRecentAverageHeartRate() const { return static_cast<int>(RecentRides().meanHeartRate); }
  int GetRecentAveragePedalRate() const { return static_cast<int>(RecentRides().meanCadence); }
  int GetRecentDistanceTravelled() const { return RecentRides().metres; }
  int GetRecentCycleTimeSeconds() const { return RecentRides().seconds; }
  // Counts recent games and rides alike.
  int GetNumSessionsFinished() const { return static_cast<int>(Data().GetSessionHistory().size()); }

  std::vector<GameRecordPtr> GetBrainTrainingSessionsToday() const;
  std::vector<RideRecordPtr> GetPhysicalTrainingSessionsToday() const;
  int GetDailyAverageHeartRate() const { return static_cast<int>(TodaysRides().meanHeartRate); }
  // Rounded as the all-time mean is, so that on a day with every ride on it the two agree.
  int GetDailyAveragePedalRate() const { return static_cast<int>(std::lrint(TodaysRides().meanCadence)); }
  int GetDailyDistanceTravelled() const { return TodaysRides().metres; }
  int GetDailyCycleTimeSeconds() const { return TodaysRides().seconds; }
  std::vector<Category> GetCategoriesPlayedToday() const;
  std::vector<Category> GetCategoriesPassedToday() const;

  // The four series hold 14 days, today last, as of the last call of this.
  void CalculateDailyCyclingAverages();
  std::vector<float> DailyAverageHeartRate() const { return daily.heartRate; }
  std::vector<float> DailyAverageCadence() const { return daily.cadence; }
  std::vector<float> DailyTotalDistance() const { return daily.distance; }
  std::vector<float> DailyTotalCyclingDuration() const { return daily.duration; }

  // The recent records as whole sessions, oldest first.
  std::vector<SessionPtr> GetSessions() const;
  // The session that many places before the newest; null when there is none.
  SessionPtr GetLatestSession(int offset = 0) const;
  SessionPtr GetSecondLatestSession() const { return GetLatestSession(1); }
  std::vector<std::string> GetSchedule() const { return Data().GetSchedule(); }

  // What `GetNumSessionsFinished` was when the running session began.
  int GetNumSessionsFinishedAtStart() const { return finishedAtStart; }
  // Whether the running session has left EEG recordings that were not packed since.
  bool HasNewRecordings() const;
  // Packs the user's recording folder where the EEG upload looks for it, off the main loop, and then tells how that
  // went. A second call while one packs waits for the first to end.
  void CreateEEGZipFile(std::function<void(Status)> done);

  // How a game record's upload went. Neither interrupts a ride.
  void ShowResultUploadSuccessPopup();
  void ShowResultUploadFailedPopup();

  // Null until the first sign-in.
  std::shared_ptr<BrainTrainingModuleData> moduleData;
  // Seconds of games and rides since the sign-in, or since the demo began.
  float TimeElapsed = 0;
  // The module data is being loaded and synced.
  bool SettingUp = false;
  // A game chosen by the debug selector is being played: it builds no record and adds no time.
  bool isDebugPlay = false;
  // Until the game is left, a sustained-attention place holds needle threading instead.
  bool playsNeedleThreading = false;
  Event<> e_OnFinishLoadingModuleData;

 private:
  void OnCreate() override;
  void Start() override;

  Routine LoadRoutine();
  Routine PackInTheBackground(std::function<void(Status)> done);
  BrainTrainingModuleData& Data() const;
  RideFigures RecentRides() const { return SumUpRides(GetRecentPhysicalTrainingSessions()); }
  RideFigures TodaysRides() const { return SumUpRides(GetPhysicalTrainingSessionsToday()); }

  // Indexed by location value.
  std::vector<Task> taskPool;
  std::vector<Task*> userTaskList;
  TempTaskNfo tempdata;
  DailyRideSeries daily;
  const std::unique_ptr<BrainTrainingModuleData> noData;
  int finishedAtStart = 0;
  // The recording folder as the running session found it; empty once there is nothing new to look for.
  std::optional<std::vector<Path>> recordingsAtStart;
  RoutineHandle loading, packing;
  // The last packing of the recordings, which may still run.
  std::shared_ptr<BackgroundTask> packer, earlierArchiveRemoval;
};
