// A widget that shows what a camera sees. What comes after it in the canvas is drawn over it.
#pragma once

#include "engine/spatial/camera.h"
#include "engine/ui/widget.h"

class MeshPass;

class WorldView final : public Widget {
 public:
  explicit WorldView(Camera& camera);
  ~WorldView() override;

  void Arrange(const Box& box) override;
  void Draw(Painter& painter, const Box& box) const override;

  Handle<Camera> camera;

 private:
  // Made at the first drawing, so never when the app runs without a window.
  mutable std::unique_ptr<MeshPass> pass;
};
