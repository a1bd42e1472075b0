/*
 * Loads the hub that the demo flag selects at the moment of the call.
 */
#include "training/session/way_home.h"

#include "foundation/scenes/scene_loader.h"
#include "foundation/startup/application_manager.h"

SCENE HubScene() { return ApplicationManager::instance->isDemo ? SCENE::DemoCenter : SCENE::TamselCenter; }

void ReturnToHub() { SceneLoader::instance->LoadScene(HubScene(), SCENE::CurrentScene, true); }
