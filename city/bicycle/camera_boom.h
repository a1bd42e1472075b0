// Carries the camera's points. It turns after the bicycle with a little lag, so that the view never jerks into a bend.
#pragma once

#include <optional>

#include "engine/spatial/transform.h"

class CameraBoom final : public Component {
 private:
  void Update() override;

  std::optional<Quat> rotation;
};
