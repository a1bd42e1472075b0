/*
 * Fills the arrival prompt for one place: the message, the picture and the button's target scene
 * all come from the same LocationID, so one SetLocation call keeps them in step.
 */
#include "city/hud/location_prompt_ui.h"

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/scenes/load_scene_button.h"
#include "training/session/session_manager.h"

SCENE SceneOf(LocationID location) {
  return location == LocationID::TAMSELCENTER ? SCENE::TamselCenter : GameSceneOf(location);
}

void LocationPromptUI::SetLocation(LocationID locationID) {
  ui.promptMessageUI.text = "You have reached " + SessionManager::GetLocationNameViaID(locationID) + ".";
  ui.emblem.picture = PlacePicture(locationID);
  ui.loadSceneButton.sceneToLoad = SceneOf(locationID);
}
