/*
 * Points the view at the camera of each newly loaded scene, and lets `Update` put the loading
 * camera in whenever the view has none.
 */
#include "foundation/behaviours/canvas_camera_finder.h"

#include "foundation/popups/popup_manager.h"
#include "foundation/scenes/scene_loader.h"

void CanvasCameraFinder::OnCreate() {
  canvas = node().Get<WorldView>();
  SceneLoader::instance->e_OnLevelLoaded.Add(*this, &CanvasCameraFinder::TakeMainCamera);
}

void CanvasCameraFinder::TakeMainCamera() {
  const Scene* scene = SceneLoader::GetScene(NameOf(SceneLoader::instance->CurrentActiveScene));
  if (canvas) canvas->camera = scene ? scene->root().GetInChildren<Camera>() : nullptr;
}

void CanvasCameraFinder::Update() {
  // Once the loading camera is set this returns early, so the popup is hidden once for each
  // switch.
  if (!canvas || canvas->camera || !loadingCamera) return;
  canvas->camera = loadingCamera;
  PopupManager::instance->Hide_LoadingPopup();
}
