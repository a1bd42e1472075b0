// Slides a background's picture sideways as the game camera moves.
#pragma once

#include "engine/spatial/camera.h"
#include "engine/spatial/mesh_renderer.h"

class BackgroundScrollingEffect final : public Component {
 public:
  explicit BackgroundScrollingEffect(MeshRenderer& rend) : rend(rend), offset(rend.options.material.offset.x) {}

  // As if the camera had moved that far in this step or frame.
  void Scrolling(float delta);

  bool allowScrolling = true;
  // Repeats of the picture for each unit that the camera moves and each second that the step lasts.
  float scrollingSpeed = 0.001f;

 private:
  void Start() override;
  void FixedUpdate() override;

  MeshRenderer& rend;
  float offset;
  Handle<Camera> cam;
  float prevCameraPosX = 0;
};
