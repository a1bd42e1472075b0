// Small displays that games and screens fill in.
#pragma once

#include <any>

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/transitions/tween_controller.h"

class BannerMessage final : public Component {
 public:
  struct Widgets {
    // Played by whoever shows the banner.
    TweenController& tweenController;
    Label& message;
    Label& subMessage;
    Image& icon;
  };

  explicit BannerMessage(const Widgets& widgets) : tweenController(widgets.tweenController), widgets(widgets) {}

  // The second line and the icon are shown only when they are given.
  void SetMessage(std::string_view textKey, std::string_view subTextKey = {}, const std::string& iconSprite = {}) const;

  TweenController& tweenController;

 private:
  Widgets widgets;
};

// A remark that drifts away and fades.
class FloatingRemarkUI final : public Component {
 public:
  // It is the hide of each transition that is played, on the label's node.
  FloatingRemarkUI(TweenController& floatTween, TweenController& fadeTween, Label& remarkText)
      : floatTween(floatTween), fadeTween(fadeTween), remarkText(remarkText) {}

  void Appear(Action actionOnFinish = {}) const;

  TweenController& floatTween;
  TweenController& fadeTween;
  Label& remarkText;
};

// A dial whose pin turns with the end of its fill.
class CircularFillWithPin final : public Component {
 public:
  CircularFillWithPin(Image& radialFill, Node& pin) : radialFill(radialFill), pin(pin) {}

  // From 0 to 1.
  void SetFillPercentage(float percentage) const;

 private:
  Image& radialFill;
  Node& pin;
};

// The pictures and texts of one list item, by number.
class ItemDisplayUI final : public Component {
 public:
  ItemDisplayUI(std::vector<Image*> images, std::vector<Label*> labels)
      : images(std::move(images)), labels(std::move(labels)) {}

  void SetImage(size_t index, std::string sprite) const { images.at(index)->picture = std::move(sprite); }
  void SetText(size_t index, std::string text) const { labels.at(index)->text = std::move(text); }

  // Whatever its user wants to find again.
  std::any param;

 private:
  std::vector<Image*> images;
  std::vector<Label*> labels;
};

// Gives several images the same picture.
class MultiSpriteUpdater final : public Component {
 public:
  explicit MultiSpriteUpdater(std::vector<Image*> images) : images(std::move(images)) {}

  void UpdateSprite(const std::string& sprite);
  const std::string& CurSprite() const { return curSprite; }

 private:
  std::vector<Image*> images;
  std::string curSprite;
};
