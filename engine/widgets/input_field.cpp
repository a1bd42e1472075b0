/*
 * Holds the committed text in `value` and an unfinished composition beside it, and joins the two
 * only for display, in Arrange. Typing and deleting go through Replace, which applies the limit
 * and raises the change event. Every caret move ends in MoveCaret, which clamps the position,
 * drops the selection and restarts the blink. Positions count characters and become byte offsets
 * only where a string is cut or measured.
 */
#include "engine/widgets/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/input.h"
#include "platform/strings.h"

namespace {

constexpr float CARET_WIDTH = 3;
constexpr float SELECTION_ALPHA = 0.25f;
constexpr double BLINK_PERIOD = 1.1;

std::string Dots(size_t count) {
  std::string dots;
  while (count-- > 0) dots += "•";
  return dots;
}

}  // namespace

InputField::InputField(const Parts& parts) : parts(parts) {
  parts.text.wraps = parts.text.richText = false;
  parts.text.node().rect = Rect::At(anchor::LEFT);
}

void InputField::SetText(const std::string& text) {
  const std::string before = value;
  SetTextWithoutNotify(text);
  if (value != before) e_OnValueChanged.Raise(std::string(value));
}

void InputField::SetTextWithoutNotify(const std::string& text) {
  value = ValidUtf8(text);
  // The byte count is never below the character count, so the clamp in MoveCaret puts the caret at
  // the end.
  MoveCaret(value.size());
}

void InputField::Arrange(const Box&) {
  std::string shown = value;
  shown.insert(ByteOffsetOfCharacter(value, caret), composition);
  // One dot stands for one character, so character positions hold in the masked text although its
  // byte offsets differ.
  if (masked) shown = Dots(CharacterCount(shown));
  parts.text.text = shown;
  parts.hint.SetEnabled(shown.empty());

  const TextLayout& line = parts.text.Natural();
  const float caretX = line.CaretX(ByteOffsetOfCharacter(shown, caret + CharacterCount(composition)));
  const float room = std::max(0.f, parts.text.node().parent()->Size().x - CARET_WIDTH);
  const bool editing = IsSelected();
  // Scrolls just enough to keep the caret in sight: with a room of 200, a line of 500 and the
  // caret at 450, a scroll of 0 becomes 250. The inner minimum pulls the line back after it gets
  // shorter, so no gap stays at its right.
  scroll = editing ? std::clamp(std::min(scroll, line.Size().x - room), std::max(0.f, caretX - room), caretX) : 0;
  parts.text.node().rect.position.x = -scroll;

  const bool lit = std::fmod(Time::RealNow() - caretMovedAt, BLINK_PERIOD) < BLINK_PERIOD / 2;
  // When all is selected, the caret image becomes the highlight: as wide as the line, faint and
  // not blinking.
  parts.caret.color.a = !editing ? 0 : allSelected ? SELECTION_ALPHA : static_cast<float>(lit);
  parts.caret.node().rect = Rect::At(anchor::LEFT, {(allSelected ? 0 : caretX) - scroll, 0},
                                     {allSelected ? line.Size().x : CARET_WIDTH, line.Size().y});
}

void InputField::OnPress(const Pointer& pointer) {
  const size_t byte = parts.text.Natural().ByteOffsetAt(parts.text.node().WorldToLocal(pointer.position).x);
  MoveCaret(CharacterCount(std::string_view(parts.text.text).substr(0, byte)));
}

void InputField::OnSelection(bool selected) {
  composition.clear();
  MoveCaret(value.size());
  if (!selected) e_OnEndEdit.Raise(std::string(value));
}

void InputField::OnKey(const InputEvent& event) {
  if (event.type == InputEvent::Type::Composition) {
    composition = ValidUtf8(event.text);
  } else if (event.type == InputEvent::Type::Text) {
    composition.clear();
    Replace(caret, caret, ValidUtf8(event.text));
  } else if (composition.empty()) {
    // Keys pressed during a composition belong to it and must not edit the committed text.
    PressKey(event);
  }
}

void InputField::PressKey(const InputEvent& event) {
  const size_t before = caret > 0 ? caret - 1 : 0;
  switch (event.key) {
    case Key::Backspace: return Replace(before, caret, {});
    case Key::Delete: return Replace(caret, caret + 1, {});
    case Key::Left: return MoveCaret(before);
    case Key::Right: return MoveCaret(caret + 1);
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(value.size());
    case Key::Escape: return Input::Select(nullptr);
    case Key::Enter:
      if (submits || !Input::SelectNext(false, true)) Input::Select(nullptr);
      return e_OnSubmit.Raise(std::string(value));
    default:
      if (event.control && event.key == Key('a')) allSelected = !value.empty();
  }
}

void InputField::Replace(size_t first, size_t end, std::string text) {
  // Backspace, Delete and typing therefore all act on the whole text when it is selected.
  if (allSelected) std::tie(first, end) = std::pair(0, value.size());
  // Drops line breaks, tabs and other control characters. The unsigned type matters: the bytes of
  // longer UTF-8 characters would be negative in a signed char and vanish too.
  std::erase_if(text, [](unsigned char c) { return c < ' '; });
  const std::string head = FirstCharacters(value, first), tail = value.substr(ByteOffsetOfCharacter(value, end));
  // Only the new text is shortened: with a limit of 10 and 8 characters staying, 2 more go in.
  text = FirstCharacters(text, characterLimit - std::min(characterLimit, CharacterCount(head + tail)));
  const std::string before = std::exchange(value, head + text + tail);
  MoveCaret(first + CharacterCount(text));
  if (value != before) e_OnValueChanged.Raise(std::string(value));
}

void InputField::MoveCaret(size_t character) {
  caret = std::min(character, CharacterCount(value));
  allSelected = false;
  caretMovedAt = Time::RealNow();
}
