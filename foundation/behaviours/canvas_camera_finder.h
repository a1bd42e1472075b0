// Keeps the 3D view on its node supplied with a camera while scenes come and go.
#pragma once

#include "engine/spatial/world_view.h"

class CanvasCameraFinder final : public Component {
 public:
  // The view looks through `loadingCamera` from the end of one scene's camera until the next scene is loaded.
  explicit CanvasCameraFinder(Camera& loadingCamera) : loadingCamera(loadingCamera) {}

 private:
  void OnCreate() override;
  void Update() override;
  void TakeMainCamera();

  Handle<Camera> loadingCamera;
  Handle<WorldView> canvas;
};
