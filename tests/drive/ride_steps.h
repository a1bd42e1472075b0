// Riding through the city, for tour stops, benches and tests.
#pragma once

#include "city/plan/lane_graph.h"
#include "tests/drive/driver.h"

class Bicycle;

struct RideSetup {
  static constexpr const char* EMAIL = "rider@example.com";

  // Where the last game was played, and where the ride goes. Without the first it is a session's first ride, and
  // without either its destination is the planned one.
  std::optional<LocationID> from, to;
  Lane lane = Lane::Left;
  int avatar = 0;
  bool withSensor = true, withHeadband = true;
  bool isDemo = false;
};

// A short cut to the city: signs a rider in, connects the devices and plans a session without their screens.
void OpenCity(Driver& driver, const RideSetup& setup = {});
// Loads the city anew for a ride between those places.
void ReopenCity(Driver& driver, LocationID from, LocationID to);

// Confirms the task list, closes the map and the goal's popup.
void SetOff(Driver& driver);
// Puts a finger on the road and leaves it there.
void HoldFinger(Driver& driver);
// Waits, while the sensor or a held finger drives the bicycle, for the arrival prompt.
void RideToDestination(Driver& driver);

Bicycle& TheBicycle();
