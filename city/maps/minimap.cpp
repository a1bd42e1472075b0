/*
 * Keeps the round map centred on the rider with the way ahead pointing up. Start chooses the
 * landmark; after that LateUpdate applies the zoom first and then places the drawing and icons, so
 * both use the new radius in the same frame. A pause freezes the view and blocks the controls.
 * After enough finished sessions a countdown, started by the first closing of the expanded map,
 * takes the minimap away.
 */
#include "city/maps/minimap.h"

#include "city/hud/hud_menu.h"
#include "city/ride/city_navigation_manager.h"
#include "city/ride/interactable_location.h"
#include "city/ride/physical_training_activity.h"
#include "engine/widgets/button.h"
#include "foundation/audio/audio_source.h"
#include "foundation/popups/toast_prompt.h"
#include "foundation/startup/application_manager.h"
#include "training/session/session_manager.h"

namespace {

// Map units a second.
constexpr float ZOOM_SPEED = 2;
constexpr Seconds FAREWELL_TOAST_TIME = 5;

}  // namespace

void Minimap::Start() {
  if (ApplicationManager::instance->CityExploreMode) return;
  const SessionManager& session = *SessionManager::instance;
  // With every task done the landmark is the hub, so the rider is led back. While tasks remain, a
  // landmark needs a current task as well as a place in the city.
  const LocationID id =
      session.AreAllTasksCompleted() ? LocationID::TAMSELCENTER : CityNavigationManager::DestinationID();
  const InteractableLocation* location = CityNavigationManager::instance->FindLocation(id);
  if (location && (session.AreAllTasksCompleted() || session.GetCurrentTask()))
    SetLandmarksToShow({&Transform::Of(location->node())});
}

void Minimap::SetLandmarksToShow(std::vector<const Transform*> landmarks) {
  for (const LandmarkIcon& icon : ui.landmarkIcons) {
    icon.inView.SetActive(false);
    icon.offView.SetActive(false);
  }
  worldLandmarks = std::move(landmarks);
  // Landmarks beyond the number of icon pairs are dropped, since Place uses one index for both
  // lists.
  worldLandmarks.resize(std::min(worldLandmarks.size(), ui.landmarkIcons.size()));
  Place();
}

Vec2 Minimap::ConvertWorldToMinimapPos(Vec3 worldPos) const {
  // A point outside the city is pulled to its nearest edge before it is converted.
  return bounds.ToMap(glm::clamp(OnGround(worldPos), bounds.world.min, bounds.world.max));
}

void Minimap::LateUpdate() {
  if (MinimapDisabled) return;
  const bool paused = PhysicalTrainingActivity::instance->Paused();
  ui.mapButton.interactable = !paused;
  ui.zoomInSound.SetEnabled(!paused);
  ui.zoomOutSound.SetEnabled(!paused);
  if (paused) return;
  Zoom();
  Place();
}

void Minimap::Zoom() {
  float& radius = MINIMAP_VIEW_RADIUS;
  // The radius is what the dial shows, so zooming in shrinks it. At 2 map units a second and 50
  // metres a unit, half a second changes it by 50 metres. If both buttons are held, zooming in
  // wins.
  if (ZoomInPressed || ZoomOutPressed) radius += (ZoomInPressed ? -ZOOM_SPEED : ZOOM_SPEED) * Time::Delta();
  radius = std::clamp(radius, MIN_MINIMAP_VIEW_RADIUS, MAX_MINIMAP_VIEW_RADIUS);
  ui.zoominBtn.interactable = radius > MIN_MINIMAP_VIEW_RADIUS;
  ui.zoomoutBtn.interactable = radius < MAX_MINIMAP_VIEW_RADIUS;
  // Reaching a limit drops the held flag, so zooming further that way takes a fresh press.
  ZoomInPressed &= ui.zoominBtn.interactable;
  ZoomOutPressed &= ui.zoomoutBtn.interactable;
}

void Minimap::Place() {
  const float rim = ui.drawing.node().rect.size.x / 2;
  const Vec2 rider = ConvertWorldToMinimapPos(worldFocusTarget.Position());
  // The rider's direction, with a length of view pixels per map unit: a rim of 112 and a radius of
  // 4 give 28.
  const Vec2 ahead = OnGround(DirectionOf(worldFocusTarget.Heading())) * (rim / MINIMAP_VIEW_RADIUS);
  // Moves the rider to the origin, then turns and scales in one matrix. Riding along +x makes
  // ahead (28, 0), and a point one unit in front lands at (0, 28), straight up.
  const Affine mapToView = Affine{{ahead.y, ahead.x}, {-ahead.x, ahead.y}} * Affine{.origin = -rider};
  const Vec2 scale = bounds.map.Size() / bounds.world.Size();
  // The outlines are in ground coordinates, so they pass through map units before the rider's view
  // is applied.
  ui.drawing.view = mapToView * Affine{{scale.x, 0}, {0, scale.y}, bounds.ToMap({})};

  for (size_t index = 0; index < worldLandmarks.size(); ++index) {
    const LandmarkIcon& icon = ui.landmarkIcons[index];
    const Vec2 place = mapToView(ConvertWorldToMinimapPos(worldLandmarks[index]->Position()));
    const bool isInView = glm::length(place) <= rim;
    icon.inView.SetActive(isInView);
    icon.offView.SetActive(!isInView);
    if (isInView) {
      icon.inView.rect.position = place;
    } else {
      // A landmark out of view lies farther from the centre than the rim, so its length is not
      // zero and can be normalized. The arrow sits on the rim and points outwards.
      icon.offView.rect.position = glm::normalize(place) * rim;
      icon.offView.rect.rotation = -HeadingOf(InWorld(place));
    }
  }
}

void Minimap::StartDisableCountdown() {
  if (SessionManager::instance->GetNumSessionsFinished() >= MIN_SESSIONSFINISHED_TO_DISABLE_MINIMAP)
    RestartRoutine(countdown, CountDown());
}

Routine Minimap::CountDown() {
  co_await Wait(MINIMAP_DISABLE_COUNTDOWN, TimeBase::Play);
  DisableMinimap();
}

void Minimap::DisableMinimap() {
  ui.zoominBtn.interactable = ui.zoomoutBtn.interactable = false;
  ui.minimapUI.SetActive(false);
  CityNavigationManager::instance->hudMenu->HideDestination();
  ui.minimapDisablePrompt.Show(FAREWELL_TOAST_TIME);
  // Stops LateUpdate, whose Zoom would otherwise make the zoom buttons interactable again.
  MinimapDisabled = true;
}
