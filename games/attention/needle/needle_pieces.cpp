/*
 * Turns the camera's view into a scale and position for its node, and swells the button's face
 * while it can be pressed.
 */
#include "games/attention/needle/needle_pieces.h"

#include "engine/ui/canvas.h"

namespace NeedleThreading {

void TableCamera::MoveTowards(const View& target, float share) {
  view = {glm::mix(view.size, target.size, share), glm::mix(view.position, target.position, share)};
}

void TableCamera::LateUpdate() {
  const float boardUnits = Canvas::BOARD_SIZE.y / 2 / view.size;
  // The children's places already hold `UNIT`, so it is divided out here.
  node().rect.scale = Vec2(boardUnits / UNIT);
  node().rect.position = -view.position * boardUnits;
}

void ThreadingButton::Update() {
  constexpr float SWELL = 0.04f, RADIANS_PER_SECOND = 4;
  // Going back to 0 makes the sine 0, which leaves a button that can't be pressed at its plain
  // size.
  throbbing = IsPressable() ? throbbing + node().scene().Delta(TimeBase::Play) : 0;
  face.node().rect.scale = Vec2(1 + SWELL * std::sin(throbbing * RADIANS_PER_SECOND));
}

}  // namespace NeedleThreading
