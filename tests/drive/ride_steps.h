// Riding through the city, for tour stops, benches and tests.
#pragma once

#include "city/plan/lane_graph.h"
#include "tests/drive/driver.h"

class Bicycle;

struct RideSetup {
  // Where the last game was played, and where the ride goes. Without them it is the first ride of the session's plan.
  std::optional<LocationID> from, to;
  Lane lane = Lane::Left;
  int avatar = 0;
  bool withSensor = true, withHeadband = true;
  bool isDemo = false, withPlan = true;
};

// A short cut to the city: signs the hub's user in, connects the devices and plans a session without their screens.
void OpenCity(Driver& driver, const RideSetup& setup = {});
// Another ride of the same rider, by way of the hub.
void ReopenCity(Driver& driver, const RideSetup& setup);

// Confirms the task list, closes the map and the goal's popup.
void SetOff(Driver& driver);
// Puts a finger on the road and leaves it there.
void HoldFinger(Driver& driver);
// Waits, while the sensor or a held finger drives the bicycle, for the arrival prompt.
void RideToDestination(Driver& driver);

Bicycle& TheBicycle();
