// A value chosen by dragging a handle along a horizontal track, or by the arrow keys.
#pragma once

#include "engine/ui/control.h"
#include "engine/widgets/image.h"

class Slider final : public Control {
 public:
  struct Parts {
    // The handle is a child of the track, and the fill is as wide as the track.
    Node& track;
    Image& fill;
    Node& handle;
  };

  explicit Slider(const Parts& parts) : parts(parts) {}

  float Value() const { return value; }
  void SetValue(float wanted);
  void SetValueWithoutNotify(float wanted);

  void Arrange(const Box& box) override;

  float minValue = 0, maxValue = 1;
  // The value is a multiple of this from the minimum; 0 allows any.
  float step = 0;
  Event<float> e_OnValueChanged;

 private:
  bool TakesFocus() const override { return true; }
  bool TakesDrag() const override { return true; }
  void OnPress(const Pointer& pointer) override { OnDrag(pointer); }
  void OnDrag(const Pointer& pointer) override;
  void OnKey(const InputEvent& event) override;

  Parts parts;
  float value = 0;
};
