// The round map that turns with the rider and points to the destination. For an experienced user it switches itself
// off after a minute.
#pragma once

#include "city/maps/map_drawing.h"

class AudioSource;
class Button;
class ToastPrompt;
class Transform;

class Minimap final : public Component {
 public:
  // In map units.
  static constexpr float MIN_MINIMAP_VIEW_RADIUS = 0.75f, MAX_MINIMAP_VIEW_RADIUS = 5;
  static constexpr int MIN_SESSIONSFINISHED_TO_DISABLE_MINIMAP = 6;
  static constexpr Seconds MINIMAP_DISABLE_COUNTDOWN = 60;

  // One of the two is shown: the first on the place, the second on the rim, pointing to it.
  struct LandmarkIcon {
    Node &inView, &offView;
  };

  struct Widgets {
    Node& minimapUI;
    // The rider is at its middle, looking up.
    MapDrawing& drawing;
    std::vector<LandmarkIcon> landmarkIcons;
    Button &zoominBtn, &zoomoutBtn, &mapButton;
    AudioSource &zoomInSound, &zoomOutSound;
    ToastPrompt& minimapDisablePrompt;
  };

  Minimap(Widgets widgets, const MapBounds& bounds, const Transform& worldFocusTarget)
      : ui(std::move(widgets)), bounds(bounds), worldFocusTarget(worldFocusTarget) {}

  // No more of them than there are icons.
  void SetLandmarksToShow(std::vector<const Transform*> landmarks);
  // Never outside the map.
  Vec2 ConvertWorldToMinimapPos(Vec3 worldPos) const;
  void StartDisableCountdown();
  void DisableMinimap();

  float MINIMAP_VIEW_RADIUS = 1.5f;
  bool ZoomInPressed = false, ZoomOutPressed = false;
  bool MinimapDisabled = false;

 private:
  void Start() override;
  void LateUpdate() override;

  void Zoom();
  void Place();
  Routine CountDown();

  Widgets ui;
  MapBounds bounds;
  const Transform& worldFocusTarget;
  std::vector<const Transform*> worldLandmarks;
  RoutineHandle countdown;
};
