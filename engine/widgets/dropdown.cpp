/*
 * Opening rebuilds the entries from the options and hangs the list on whichever side of the button
 * has more room on the screen. A pick, a second click, a press elsewhere, Escape or disabling
 * closes it. Arrange rewrites the caption at each layout, so a changed option or value needs no
 * further call.
 */
#include "engine/widgets/dropdown.h"

#include <algorithm>

#include "engine/ui/input.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen.h"
#include "engine/widgets/groups.h"

namespace {

constexpr float LIST_GAP = 6, SCREEN_MARGIN = 16;

}  // namespace

Dropdown::Dropdown(Parts givenParts) : parts(std::move(givenParts)) {
  parts.list.Add<Lifted>();
  // A press on the list's own ground must not reach the button under which it hangs.
  parts.list.Add<PointerArea>();
  Close();
}

void Dropdown::SetValue(int index) {
  const int before = value;
  SetValueWithoutNotify(index);
  if (value != before) e_OnValueChanged.Raise(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
  // Without options the upper bound is 0 rather than -1, and IsChosen still says no.
  value = std::clamp(index, 0, std::max(0, static_cast<int>(options.size()) - 1));
}

void Dropdown::Click() {
  IsOpen() ? Close() : Open();
  Button::Click();
}

void Dropdown::Open() {
  Node& content = parts.view.content();
  content.DestroyChildren();
  for (int index = 0; std::cmp_less(index, options.size()); ++index) {
    parts.addItem(content, options[index], index == value).OnClick(*this, [this, index] {
      Close();
      SetValue(index);
    });
  }

  const Box button = node().WorldBox();
  // Room is measured in pixels but the list's length in node units: a button 80 units high on 40
  // pixels gives 2, so 300 pixels of room become 600 units, less 38 for gap and margins.
  const float unitsPerPixel = node().Size().y / std::max(button.Size().y, 1.f);
  const float below = button.min.y, above = Screen::Size().y - button.max.y;
  const float side = below >= above ? 0 : 1;
  parts.view.maxLength = std::max(below, above) * unitsPerPixel - LIST_GAP - 2 * SCREEN_MARGIN;
  parts.list.rect = {.anchorMin = {0, side},
                     .anchorMax = {1, side},
                     .pivot = {0.5f, 1 - side},
                     .position = {0, side == 0 ? -LIST_GAP : LIST_GAP},
                     .floating = true};
  parts.list.SetActive(true);
}

void Dropdown::Arrange(const Box&) { parts.caption.text = IsChosen() ? options[value] : ""; }

void Dropdown::Update() {
  if (!IsOpen()) return;
  const Vec2 point = Input::PointerPosition();
  // The button counts as inside; otherwise the press would close the list and the click after it
  // would open it again.
  const bool outside = !node().ContainsWorldPoint(point) && !parts.list.ContainsWorldPoint(point);
  if ((Input::PointerWentDown() && outside) || Input::KeyWentDown(Key::Escape)) Close();
}
