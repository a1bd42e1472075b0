// Components that suit their node to the shape of the window.
#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"

struct LayoutSetup {
  // A part of the platform's name; empty means any.
  std::string platformAssigned;
  // Width over height, compared to two decimals.
  float aspectRatioAssigned = 0;
  Vec2 position;
  Vec2 scale{1, 1};
};

// Takes the position and the scale of the first entry that fits the window and the platform, if one does.
class PlatformDependentUI final : public Component {
 public:
  explicit PlatformDependentUI(std::vector<LayoutSetup> layoutSetups) : layoutSetups(std::move(layoutSetups)) {}

  void UpdateLayout();

 private:
  void Start() override { UpdateLayout(); }

  std::vector<LayoutSetup> layoutSetups;
};

// Keeps the canvas on its node in a centred part of the window that has this shape.
class FixedAspectRatio final : public Component {
 public:
  explicit FixedAspectRatio(float widthFactor = 16, float heightFactor = 10)
      : widthFactor(widthFactor), heightFactor(heightFactor) {}

  float widthFactor, heightFactor;

 private:
  void Start() override { Update(); }
  void Update() override;

  // The window's height over the height that the shape would have at the window's width.
  float scaleheight = 0;
};

// Hides its node in a window that is flatter than 16:10; with `reverseCondition`, in any other.
class HideOnNarrowScreens final : public Component {
 public:
  explicit HideOnNarrowScreens(bool reverseCondition = false) : reverseCondition(reverseCondition) {}

 private:
  void Start() override;

  bool reverseCondition;
};

// In a window flatter than 16:9, sets its node's scale or multiplies its size.
class RescaleOnMobile final : public Component {
 public:
  explicit RescaleOnMobile(float rescaledValue = 1, bool useLocalScale = false)
      : rescaledValue(rescaledValue), useLocalScale(useLocalScale) {}

 private:
  void OnCreate() override;

  float rescaledValue;
  bool useLocalScale;
};

// Takes the position of one of two rectangles by the window's orientation, and their size and scale when asked to.
class OrientationReposition final : public Component {
 public:
  OrientationReposition(const Rect& landscapeRect, const Rect& portraitRect, bool resize = false, bool scaling = false)
      : landscapeRect(landscapeRect), portraitRect(portraitRect), resize(resize), scaling(scaling) {}

 private:
  void OnEnable() override;

  Rect landscapeRect, portraitRect;
  bool resize, scaling;
};
