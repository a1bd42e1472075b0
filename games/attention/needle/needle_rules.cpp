/*
 * Reads the table of rounds and moves the thread by one step of time: speed and radius ease
 * towards those of the present focus, then the height chases the swinging point.
 */
#include "games/attention/needle/needle_rules.h"

#include <cmath>

namespace NeedleThreading {
namespace {

constexpr float FOCUSED_RADIUS = 2, UNFOCUSED_RADIUS = 4;
constexpr float ANGULAR_SPEED = 2, MAX_ANGLE = 360;

// Goes by `step` at most and never past the target: 4 towards 2 by 0.5 gives 3.5. A negative
// `step` would cross the clamp's bounds.
float MoveTowards(float value, float target, float step) { return std::clamp(target, value - step, value + step); }

}  // namespace

Result<LevelTable<TailorShopLevelRow>> LoadLevels() {
  return LoadLevelTable("needle", ROUNDS, [](TableRow& row) {
    const auto speed = [&row](std::string_view column) { return row.Float(column, 0.1f, 20); };
    return TailorShopLevelRow{.increment = row.Int("Points", 1, 1000),
                              .decrement = row.Int("Penalty", 0, 1000),
                              .focusedthreadSpeed = speed("FocusedSpeed"),
                              .unfocusedthreadSpeed = speed("UnfocusedSpeed"),
                              .attentionThreshold = row.Float("Threshold", 0, 1),
                              .correctRoundsToPass = row.Int("HitsToPass", 1, ROUNDS)};
  });
}

float Swing::Advance(float height, bool focused, const TailorShopLevelRow& round, Seconds delta) {
  // Speed and radius change by one unit a second, so the radius takes two seconds from 2 to 4.
  threadSpeed = MoveTowards(threadSpeed, focused ? round.focusedthreadSpeed : round.unfocusedthreadSpeed, delta);
  rotationRadius = MoveTowards(rotationRadius, focused ? FOCUSED_RADIUS : UNFOCUSED_RADIUS, delta);
  const float posY = std::sin(angle) * rotationRadius;
  angle += delta * ANGULAR_SPEED;
  if (angle >= MAX_ANGLE) angle = 0;
  // The share ends at 1, so a long frame can't throw the thread past the point.
  return std::lerp(height, posY, std::min(threadSpeed * delta, 1.f));
}

}  // namespace NeedleThreading
