// The map of the whole city. It holds the bicycle while it is shown, and its first closing starts the ride's prompts.
#pragma once

#include "city/maps/map_drawing.h"

class Bicycle;

class ExpandedMap final : public Component {
 public:
  struct Widgets {
    Node &focusTargetIcon, &landmarkIcon;
  };

  ExpandedMap(Widgets widgets, const MapBounds& bounds, Bicycle& bicycle)
      : ui(widgets), bounds(bounds), bicycle(bicycle) {}

  // Does nothing while the ride is paused. The first close tells the ride's goal in a message.
  void Close();
  // Takes the message of the goal away, shown or waiting, as the ride's own panels go.
  static void CloseGoal();
  void UpdatePlayerPositionOnMap();
  Vec2 ConvertWorldToMapPos(Vec3 worldPos) const { return bounds.ToMap(OnGround(worldPos)); }

  bool HasClosedOnce = false;

 private:
  void OnEnable() override;
  void Start() override;

  Widgets ui;
  MapBounds bounds;
  Bicycle& bicycle;
};
