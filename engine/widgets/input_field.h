// One line of typed text. Enter submits it, or, when nothing listens for that, moves on to the next field.
#pragma once

#include "engine/ui/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

class InputField final : public Control {
 public:
  struct Parts {
    // All three are children of one masked node, which the field scrolls them in.
    Label& text;
    Label& hint;
    Image& caret;
  };

  explicit InputField(const Parts& parts);

  const std::string& Text() const { return value; }
  void SetText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);
  Label& textLabel() const { return parts.text; }

  template <class Owner, class Function>
  InputField& OnSubmit(Owner& owner, Function function) {
    submits = true;
    e_OnSubmit.Add(owner, std::move(function));
    return *this;
  }

  void Arrange(const Box& box) override;

  // Shows a dot for each character.
  bool masked = false;
  size_t characterLimit = 1000;
  StringEvent e_OnValueChanged;
  // When it loses the keys.
  StringEvent e_OnEndEdit;

 private:
  bool TakesFocus() const override { return true; }
  bool TakesText() const override { return true; }
  void OnPress(const Pointer& pointer) override;
  void OnKey(const InputEvent& event) override;
  void OnSelection(bool selected) override;

  void PressKey(const InputEvent& event);
  // Puts the text in the place of the characters from `first` up to `end`, or of all when all are selected.
  void Replace(size_t first, size_t end, std::string text);
  void MoveCaret(size_t character);

  Parts parts;
  StringEvent e_OnSubmit;
  bool submits = false;
  std::string value, composition;
  // In characters.
  size_t caret = 0;
  bool allSelected = false;
  float scroll = 0;
  double caretMovedAt = 0;
};
