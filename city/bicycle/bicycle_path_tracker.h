// Remembers where the last game was played, which is where the next ride begins.
#pragma once

#include "data/records/location_id.h"
#include "engine/core/component.h"

class BicyclePath;

class BicyclePathTracker final : public Component {
 public:
  static inline Handle<BicyclePathTracker> instance;

  void TrackPathOfLocationEntered();

  LocationID LocationEntered = LocationID::NONE;
  Handle<BicyclePath> BicyclePathOfLocationEntered;
  // The sensor's cadence drives the bicycle, and not its speed.
  bool MageneUseCadence = true;

 private:
  void OnCreate() override;
};
