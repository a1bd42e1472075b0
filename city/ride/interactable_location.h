// A place that a ride can end at: a game's building, or the home base.
#pragma once

#include "city/bicycle/bicycle_path.h"
#include "engine/physics/collider.h"

class Bicycle;

class InteractableLocation : public Component {
 public:
  struct Setup {
    LocationID locationID;
    // On arrival the camera goes to the anchor and looks at the focus; on entering it flies to the entrance.
    const Transform &focusPoint, &camAnchorPoint, &entranceAnchorPoint;
    const Transform& expandedMapReferencePoint;
    // The segment whose start is the arrival.
    PerLane<BicyclePath*> locationPaths;
  };

  explicit InteractableLocation(const Setup& setup) : setup(setup) {}

  LocationID GetLocationID() const { return setup.locationID; }
  BicyclePath* GetLocationPath() const;
  // Stops the bicycle, turns the camera to the building, says where the rider is, and ends the ride.
  void ReachLocation();

  const Setup setup;

 protected:
  void StopAndLook(Bicycle& bicycle) const;

 private:
  void OnCreate() override;
  // Something has come into the trigger on this node. Only the home base cares.
  virtual void OnTriggerEnter(const Handle<Collider>&) {}
};

// The home base. Riding past it finishes a session whose tasks are all done.
class TamselCenter final : public InteractableLocation {
 public:
  using InteractableLocation::InteractableLocation;

  void PromptFinishSession();

  Handle<Node> sessionFinishedPrompt;

 private:
  void OnTriggerEnter(const Handle<Collider>& other) override;
};
