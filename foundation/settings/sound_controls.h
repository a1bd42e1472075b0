// Ties the volume slider and the mute switch to the settings.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"

class SoundControls final : public Component {
 public:
  SoundControls(Slider& volume, Toggle& mute) : volume(volume), mute(mute) {}

 private:
  void OnCreate() override;
  void OnEnable() override;
  void ApplyVolume();

  Slider& volume;
  Toggle& mute;
};
