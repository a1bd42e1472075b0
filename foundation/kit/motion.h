// The app's few standard movements.
#pragma once

#include "engine/tween/tween.h"
#include "foundation/kit/theme.h"
#include "foundation/transitions/tweened_object.h"

namespace kit {

// Each time its node is activated, fades it in and lets `grown` (the node itself, when none is given) swell into place.
class PopIn final : public Component {
 public:
  explicit PopIn(Handle<Node> grown = {}) : grown(grown) {}

 private:
  void OnEnable() override { StartRoutine(Appear()); }
  Routine Appear();

  Handle<Node> grown;
};

// Turns its node for as long as it is active.
class Spin final : public Component {
 public:
  explicit Spin(float clockwiseDegreesPerSecond) : speed(clockwiseDegreesPerSecond) {}

  float speed;

 private:
  void Update() override;
};

// The node is then shown and hidden through the result's `SetActive`. It starts hidden.
TweenedObject& Fading(Node& node, Seconds duration = theme::TRANSITION);
// The same, growing from nothing and shrinking back.
TweenedObject& Popping(Node& node, Seconds duration = theme::TRANSITION);
// A short swell that draws the eye to a figure that has changed.
void Pulse(Node& node);

// A turning arc that says: please wait.
Node& Spinner(Node& parent, float size = 72, Color color = theme::PRIMARY);

}  // namespace kit
