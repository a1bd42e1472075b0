// Components that keep their node moving: blinking, spinning, pulsing and turning.
#pragma once

#include "engine/widgets/groups.h"

// Sweeps the node's opacity up and down, from 0 each time it is enabled.
class BlinkAlpha final : public Component {
 public:
  // Stops the blinking, and leaves the node unseen.
  void ResetBlink();

  bool blink = true;

 private:
  void OnCreate() override { node().GetOrAdd<OpacityGroup>(); }
  void OnEnable() override { Show(0); }
  void OnDisable() override { Show(0); }
  void Update() override;
  void Show(float alpha);

  float t = 0;
  float step = 1;
};

// A spinner: its bars light up in turn, and each then fades.
class FadingLoadingIcon final : public Component {
 public:
  explicit FadingLoadingIcon(std::vector<OpacityGroup*> bars) : bars(std::move(bars)) {}

 private:
  void OnEnable() override { RestartRoutine(spin, Spin()); }
  Routine Spin();

  std::vector<OpacityGroup*> bars;
  RoutineHandle spin;
};

// Swells and shrinks once every two seconds.
class ThrobbingObject final : public Component {
 public:
  ThrobbingObject(float minScale, float maxScale) : minScale(minScale), maxScale(maxScale) {}

  float minScale, maxScale;

 private:
  void OnEnable() override { RestartRoutine(pulse, Pulse()); }
  Routine Pulse();

  RoutineHandle pulse;
};

class RotatingObject final : public Component {
 public:
  // Degrees a second about the node's own axes. A node that is not in 3D turns about z only, anticlockwise.
  explicit RotatingObject(Vec3 rotationEuler) : rotationEuler(rotationEuler) {}

  Vec3 rotationEuler;

 private:
  void Update() override;
};
