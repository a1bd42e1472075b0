// The things on needle threading's table: the view of it, and the button that sends the thread.
#pragma once

#include <array>

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace NeedleThreading {

// An orthographic camera on its node, whose children stand at their places in the world times `UNIT`.
class TableCamera final : public Component {
 public:
  // Larger than a board's, so that the closest view hardly enlarges the pictures and none is rasterised anew in a zoom.
  static constexpr float UNIT = 176;

  // Half the height that is seen, and the middle of it, in world units.
  struct View {
    float size;
    Vec2 position;
  };

  explicit TableCamera(const View& view) : view(view) {}

  // By that share of the way.
  void MoveTowards(const View& target, float share);

  View view;

 private:
  void LateUpdate() override;
};

class ThreadingButton final : public Component {
 public:
  enum Sprite { HIT, MISS, READY, WAITING };

  ThreadingButton(Button& button, Image& face, std::array<std::string, 4> buttonSprite)
      : button(button), face(face), buttonSprite(std::move(buttonSprite)) {}

  void Show(Sprite sprite) const { face.picture = buttonSprite[sprite]; }
  // It throbs while it can be pressed.
  void SetPressable(bool pressable) const { button.interactable = pressable; }
  bool IsPressable() const { return button.interactable; }

 private:
  void Update() override;

  Button& button;
  Image& face;
  std::array<std::string, 4> buttonSprite;
  Seconds throbbing = 0;
};

}  // namespace NeedleThreading
