// One ride, from the loading of the city to the arrival. It records the EEG, counts the time and the distance while
// the ride is not paused, warns of a high heart rate, and at the end makes, saves and uploads the ride's record.
#pragma once

#include <string>

#include "data/records/location_id.h"
#include "engine/core/node.h"

class Bicycle;

class PhysicalTrainingActivity final : public Component {
 public:
  // Seconds of riding.
  static constexpr float INTERVAL_BETWEEN_ALERTS = 60;
  static constexpr float WHEEL_PERIMETER = 1.9541f;

  static inline Handle<PhysicalTrainingActivity> instance;

  // It must start after the bicycle, from whose segment it measures the way.
  explicit PhysicalTrainingActivity(Bicycle& bicycle) : bicycle(bicycle) {}

  // Only the HUD pauses and resumes. The flag is the scene's, so a pause also holds everything on the play clock.
  bool Paused() const { return !node().scene().playing; }
  void SetPaused(bool paused) { node().scene().playing = !paused; }

  Bicycle& BicycleObj() const { return bicycle; }
  float GetDistanceCoveredInMeters() const { return distanceCoveredInMeters; }
  float GetDistanceLeftInMeters() const { return distanceLeft; }

  // Acts once a ride. Asked for before the ride has started, it waits for that.
  void EndActivity();
  bool HasEnded() const { return ended; }
  void CalculateExpectedTimeTaken(LocationID destinationLocId);

  // Junctions at which a way was chosen, and those of them at which it led to the destination.
  int DirectionsSelected = 0, CorrectDirectionsSelected = 0;

 private:
  void OnCreate() override;
  void Start() override;

  void StartActivity();
  void Finish();
  void CalculateRecommendedHeartRateThreshold();
  void SetExpectedTimeTaken(int segments);
  void StartRecording();
  Routine CountTimePlayed();
  Routine CountDistance();
  void WatchHeartRate();
  void TriggerAlert();
  void CreateSessionResult();
  bool IsPassed() const;

  Bicycle& bicycle;
  bool started = false, ended = false;
  int cyclingScore = 0, noOfAlerts = 0;
  // Beats a minute.
  int recommendedHeartRateThreshold = 0;
  int expectedTimeTaken = 0;
  Seconds timePlayed = 0, timePlayedOnLastAlert = 0, highHeartRateDuration = 0;
  float distanceCoveredInMeters = 0, distanceLeft = 0;
  std::string dateTimeStarted, eegFile;
  RoutineHandle timePlayedCounterCoroutine, distanceCalculationCoroutine;
};
