// Marks the camera that the side-scrolling scenery follows.
#pragma once

#include "engine/spatial/camera.h"

class GameCamera final : public Component {
 public:
  // The newest.
  static inline Handle<GameCamera> instance;

  Camera& GetCamera() const { return *cam; }

 private:
  void OnCreate() override {
    instance = this;
    cam = node().Get<Camera>();
  }

  Handle<Camera> cam;
};
