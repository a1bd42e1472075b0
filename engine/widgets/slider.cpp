/*
 * Turns presses, drags and arrow keys into one value, which is snapped, then clamped, and
 * announced only if it changed. Arrange shows it through the fill's amount and the handle's
 * anchors.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

void Slider::SetValue(float wanted) {
  const float before = value;
  SetValueWithoutNotify(wanted);
  if (value != before) e_OnValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float wanted) {
  // Steps count from minValue: with a minimum of 1 and a step of 2, 4.2 becomes 5. Clamping comes
  // after, so rounding cannot leave the range.
  if (step > 0) wanted = minValue + std::round((wanted - minValue) / step) * step;
  value = std::clamp(wanted, minValue, maxValue);
}

void Slider::Arrange(const Box&) {
  // An empty range would divide by zero, so it counts as 0.
  const float share = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
  parts.fill.fill = Image::Fill::FromLeft;
  parts.fill.fillAmount = share;
  parts.handle.rect.anchorMin.x = parts.handle.rect.anchorMax.x = share;
}

void Slider::OnDrag(const Pointer& pointer) {
  const Box track = parts.track.WorldBox();
  // A pointer beyond the track gives a value outside the range, which SetValue brings back.
  if (!track.IsEmpty()) SetValue(glm::mix(minValue, maxValue, (pointer.position.x - track.min.x) / track.Size().x));
}

void Slider::OnKey(const InputEvent& event) {
  constexpr float KEY_STEPS = 10;
  const float amount = step > 0 ? step : (maxValue - minValue) / KEY_STEPS;
  if (event.key == Key::Left) SetValue(value - amount);
  if (event.key == Key::Right) SetValue(value + amount);
}
