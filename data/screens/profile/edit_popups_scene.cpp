/*
 * Builds the edit popup for one profile property: a dialog with a row of wheels or inputs above
 * its save and cancel buttons. AddWheels and AddInputs each return an empty list for properties
 * they do not serve, so AddEditPopup can call both. Long wheels also get a scroll bar, which
 * drives the wheel and follows it.
 */
#include "data/screens/profile/edit_popups_scene.h"

#include "data/records/user_profile.h"
#include "data/screens/form_kit.h"
#include "data/screens/profile/picker_wheel.h"

namespace {

using Property = AccountDisplayUI::ProfileProperty;
using PickerWheel = AccountSettingScrollerBehaviour;

// Room for five entries, so the middle one has two neighbours on either side.
constexpr float WHEEL_HEIGHT = 5 * PickerWheel::ENTRY_HEIGHT;
constexpr float THUMB_HEIGHT = 72;

// Takes a long wheel from end to end in one stroke.
class WheelScrollBar final : public Component {
 public:
  WheelScrollBar(PickerWheel& wheel, Node& thumb) : wheel(wheel), thumb(thumb) {}

 private:
  // How far the thumb's centre can move: half a thumb is kept free at each end, so the thumb stays
  // within the bar.
  static constexpr float TRAVEL = WHEEL_HEIGHT - THUMB_HEIGHT;

  void OnCreate() override {
    auto& area = node().Add<PointerArea>(/*draggable=*/true);
    area.takesScroll = true;
    area.e_OnScroll.Add(*this, [this](float notches) { wheel.ScrollBy(notches); });
    for (auto* event : {&area.e_OnPointerDown, &area.e_OnDrag})
      event->Add(*this, [this](const Pointer& pointer) {
        // Measured from the bar's centre with y pointing up, so the top is 0 and the bottom 1. A
        // touch a quarter of TRAVEL above the centre gives 0.5 - 0.25 = 0.25. Pressing jumps there
        // at once, and dragging goes on from it.
        wheel.SetProgress(0.5f - node().WorldToLocal(pointer.position).y / TRAVEL);
      });
  }
  // The reverse of the sum above: progress 0.25 puts the thumb a quarter of TRAVEL above the
  // centre. Done on each update, so the thumb also follows when the wheel itself is turned.
  void LateUpdate() override { thumb.rect.position.y = (0.5f - wheel.Progress()) * TRAVEL; }

  PickerWheel& wheel;
  Node& thumb;
};

// The current entry is enlarged, so each has only as much of the wheel's width as will then fill it.
Label& AddEntry(Node& content) {
  // The anchors leave 68 percent of the width, which fills the wheel when enlarged by about 1.47.
  // A larger scale would need narrower anchors.
  const Rect middle{.anchorMin = {0.16f, 0.5f}, .anchorMax = {0.84f, 0.5f}, .size = {0, 44}};
  return kit::Plain(content, {}, {.size = theme::HEADING_SIZE, .bold = true, .rect = middle, .oneLine = true});
}

PickerWheel& AddWheel(Node& row, std::string name, WheelType type,
                      PickerWheel::Sort sort = PickerWheel::Sort::Ascending) {
  Node& frame = kit::Panel(row, {WHITE, theme::BUTTON_RADIUS, 2, theme::LINE}, Rect::Grow(1, {0, WHEEL_HEIGHT})).node();
  frame.name = std::move(name);
  kit::Panel(frame, {.color = theme::SOFT, .radius = 16},
             {.anchorMin = anchor::LEFT, .anchorMax = anchor::RIGHT, .size = {-16, PickerWheel::ENTRY_HEIGHT}});
  Node& content = AddNode<Mask>(frame, "Entries", Rect::Fill({0, 3})).node();
  return frame.Add<PickerWheel>(PickerWheel::Widgets{content, AddEntry, {theme::SECOND_TEXT, theme::PRIMARY}}, type,
                                sort);
}

PickerWheel& WithScrollBar(PickerWheel& wheel) {
  // The wheel sits on its frame, so the frame's parent is the row, and the bar becomes a neighbour
  // of the frame rather than a part of it. The bar's node takes the touches, while the track drawn
  // on it is just 16 wide.
  Node& bar = wheel.node().parent()->AddChild("ScrollBar", Rect::Sized(theme::TOUCH_SIZE, WHEEL_HEIGHT));
  kit::Panel(bar, {.color = theme::LINE, .radius = PanelStyle::ROUND}, Rect::Sized(16, WHEEL_HEIGHT));
  Node& thumb = kit::Panel(bar, {.color = theme::PRIMARY, .radius = 18}, Rect::Sized(48, THUMB_HEIGHT)).node();
  kit::Icon(thumb, "unfold_more", 36, WHITE);
  bar.Add<WheelScrollBar>(wheel, thumb);
  return wheel;
}

std::vector<PickerWheel*> AddWheels(Node& row, Property prop) {
  switch (prop) {
    case Property::Birthday:
      // The order counts: the profile screen takes wheel 0 for the month and wheel 1 for the year.
      // It also works out the year's entry from the newest one, hence the descending sort.
      return {&AddWheel(row, "Months", WheelType::Month),
              &WithScrollBar(AddWheel(row, "Years", WheelType::Year, PickerWheel::Sort::Descending))};
    case Property::Country: return {&WithScrollBar(AddWheel(row, "Wheel", WheelType::Country))};
    case Property::Gender: return {&AddWheel(row, "Wheel", WheelType::Gender)};
    case Property::Education: return {&AddWheel(row, "Wheel", WheelType::Education)};
    default: return {};
  }
}

std::vector<InputField*> AddInputs(Node& row, Property prop) {
  if (prop == Property::Name) {
    InputField& name = kit::Input(row, {.hint = "NameHint", .icon = "person", .rect = Rect::Grow()});
    name.characterLimit = UserProfile::MAX_NAME_CHARACTERS;
    return {&name};
  }
  if (prop != Property::Password) return {};
  const auto [password, repeated] = forms::NewPasswordInputs(row, "NewPassword");
  // The new password comes first and its repetition second; the profile screen reads them by these
  // positions and saves the first.
  return {&password, &repeated};
}

}  // namespace

AccountDisplayPopUpUI AddEditPopup(Node& page, Property prop, const std::string& titleKey) {
  const bool wide = prop == Property::Password || prop == Property::Country;
  const auto [panel, card] =
      forms::Dialog(page, "Edit" + titleKey, titleKey, wide ? 1000 : 760, AccountDisplayPopUpUI::TRANSITION);
  Node& row = forms::FieldRow(card);
  auto wheels = AddWheels(row, prop);
  auto inputs = AddInputs(row, prop);
  const auto [save, cancel] = forms::Buttons(card, "SaveProperty");
  AccountDisplayPopUpUI popup{panel, std::move(wheels), std::move(inputs), save, cancel};
  // Done before the popup is handed over, since ShowPopUp uses the group that this call fills in.
  popup.AutoFillinSimpleStuff();
  return popup;
}
