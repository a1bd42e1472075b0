// Components that answer the pointer over their node, and leave the press itself to whatever control takes it.
#pragma once

#include <optional>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

class UIEventTrigger final : public Component {
 public:
  Event<> onPointerEnter, onPointerExit;

 private:
  void OnCreate() override;
};

// Recolours graphics while the node is pressed.
class ButtonInteractable final : public Component {
 public:
  explicit ButtonInteractable(std::vector<Graphic*> targetGraphics) : targetGraphics(std::move(targetGraphics)) {}

  Color normalColor = BLACK;
  Color clickedColor{0, 0, 1, 1};

 private:
  void Start() override;
  void Paint(Color color) const;

  std::vector<Graphic*> targetGraphics;
};

// Changes a label while the pointer is over the node.
class HoverText final : public Component {
 public:
  struct Look {
    Color color;
    // Without one the label keeps the font it has.
    std::optional<Font> font;
  };

  explicit HoverText(Label& targetLabel) : targetLabel(targetLabel) {}

  Look normal{BLACK};
  Look hovered{{0, 0, 1, 1}};

 private:
  void OnCreate() override;
  void Take(const Look& look) const;

  Label& targetLabel;
};

// An action for an event to run: it clicks another button.
class ButtonInvoker final : public Component {
 public:
  static void InvokeButton(Button& button) { button.e_OnClick.Raise(); }
};
