// The result of one ride to a destination.
#pragma once

#include "data/records/session_record.h"

class PhysicalTrainingSessionRecord final : public TaskSessionRecord {
 public:
  struct Ride {
    int cyclingNo = 0;  // numbered by the server; 0 until then
    int averageCadence = 0;
    int noOfAlerts = 0;
    int cyclingScore = 0;
    int expectedTimeTaken = 0;  // seconds
    int timeTaken = 0;
    bool isPassed = false;
  };

  PhysicalTrainingSessionRecord();
  // The distance is kept in whole metres, halves rounded to even.
  PhysicalTrainingSessionRecord(Summary summary, Ride ride, float distanceTravelled);

  StoredFields GetStoredFields() override;
  Json ConvertToUploadable(std::string_view param = {}) override;
  void ReadServerAnswer(const Json& json, std::string_view param) override;

  // Whether both tell of the same ride, by what the server keeps of it.
  bool IsSameResult(const PhysicalTrainingSessionRecord& other) const;

  const Ride& GetRide() const { return ride; }
  int GetDistanceTravelled() const { return distanceTravelled; }
  int GetCyclingNo() const { return ride.cyclingNo; }
  int GetCadence() const { return ride.averageCadence; }
  int GetCyclingScore() const { return ride.cyclingScore; }
  int GetNumAlerts() const { return ride.noOfAlerts; }
  bool GetPassed() const { return ride.isPassed; }
  int GetTimeTakenInSeconds() const { return ride.timeTaken; }

 private:
  Ride ride;
  int distanceTravelled = 0;
};
