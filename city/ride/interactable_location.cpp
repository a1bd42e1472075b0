/*
 * Brings the bicycle to rest at a place and shows the prompt that fits. Both kinds of arrival
 * share StopAndLook and finish through the activity's EndActivity, which acts only once.
 * ReachLocation shows the location's own prompt, while the home base also reacts to its collider
 * and can show the end of the session instead.
 */
#include "city/ride/interactable_location.h"

#include "city/bicycle/bicycle.h"
#include "city/bicycle/bicycle_camera.h"
#include "city/bicycle/bicycle_path_tracker.h"
#include "city/hud/location_prompt_ui.h"
#include "city/ride/city_navigation_manager.h"
#include "city/ride/physical_training_activity.h"
#include "foundation/audio/audio_manager.h"
#include "training/session/session_manager.h"

void InteractableLocation::OnCreate() {
  if (auto* trigger = node().Get<Collider>())
    trigger->e_OnTriggerEnter.Add(*this, &InteractableLocation::OnTriggerEnter);
}

BicyclePath* InteractableLocation::GetLocationPath() const {
  return setup.locationPaths.Of(CityNavigationManager::instance->lane);
}

void InteractableLocation::StopAndLook(Bicycle& bicycle) const {
  // PhysicalTrainingActivity::CountDistance checks this flag, so no metres are counted while it is
  // off.
  bicycle.CanMove = false;
  BicycleCamera& camera = *bicycle.camera;
  // Setup holds references, so these are the addresses of the scene's transforms, not of copies.
  camera.TargetLookAt = &setup.focusPoint;
  camera.CamAnchor = &setup.camAnchorPoint;
  camera.entranceCamPos = &setup.entranceAnchorPoint;
  camera.OverrideCameraAnim();
  CityNavigationManager::instance->HideRidePanels();
  PlaySound("Arrival");
}

void InteractableLocation::ReachLocation() {
  PhysicalTrainingActivity& activity = *PhysicalTrainingActivity::instance;
  StopAndLook(activity.BicycleObj());
  LocationPromptUI& prompt = *CityNavigationManager::instance->locationPromptUI;
  prompt.SetLocation(GetLocationID());
  prompt.node().SetActive(true);
  BicyclePathTracker::instance->LocationEntered = GetLocationID();
  activity.EndActivity();
}

void TamselCenter::OnTriggerEnter(const Handle<Collider>& other) {
  Bicycle* bicycle = other ? other->node().Get<Bicycle>() : nullptr;
  // Other colliders have no Bicycle, and with tasks still open riding past does nothing.
  if (!bicycle || !SessionManager::instance->AreAllTasksCompleted()) return;
  StopAndLook(*bicycle);
  PromptFinishSession();
}

void TamselCenter::PromptFinishSession() {
  PhysicalTrainingActivity::instance->EndActivity();
  sessionFinishedPrompt->SetActive(true);
}
