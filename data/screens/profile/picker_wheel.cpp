/*
 * Draws a long list on seven reused labels, which take on whichever entries lie nearest the
 * middle. `CurrentValue` is the chosen index and `position` is where the wheel stands. Taps, keys
 * and mouse notches change only `CurrentValue`, and `Update` then eases `position` after it; a
 * drag or a scroll bar moves `position`, and `CurrentValue` follows by rounding.
 */
#include "data/screens/profile/picker_wheel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "engine/widgets/label.h"
#include "foundation/settings/settings_manager.h"

namespace {

constexpr int ENTRIES_EACH_SIDE = 3;
constexpr float CURRENT_SCALE = 1.4f, OTHER_SCALE = 0.85f;
// The share of the way to its entry that the wheel covers in a frame.
constexpr float SNAP = 0.1f;

}  // namespace

void AccountSettingScrollerBehaviour::OnCreate() {
  for (int i = 0; i < 2 * ENTRIES_EACH_SIDE + 1; ++i) items.push_back(&widgets.addEntry(widgets.content));
  if (SettingsManager::instance)
    SettingsManager::instance->e_OnLanguageChanged.Add(*this, &AccountSettingScrollerBehaviour::Setup);
  // A `GotoValue` made before creation may have loaded the entries, since 0 already counts as
  // beyond an empty list.
  if (entries.empty()) Setup();
}

void AccountSettingScrollerBehaviour::OnEnable() {
  dragging = false;
  // Starts at the value itself, so that a wheel shown again does not spin there from its old
  // place.
  position = CurrentValue;
  ShowEntries();
}

void AccountSettingScrollerBehaviour::Setup() {
  entries = WheelEntries(type);
  if (sortType == Sort::Descending) std::ranges::reverse(entries);
}

void AccountSettingScrollerBehaviour::GotoValue(int i) {
  if (i >= Count()) Setup();
  if (std::abs(i) < Count()) CurrentValue = std::abs(i);
}

const WheelEntry& AccountSettingScrollerBehaviour::EntryAt(int index) const {
  static const WheelEntry NONE;
  return index >= 0 && index < Count() ? entries[index] : NONE;
}

std::string AccountSettingScrollerBehaviour::GetCountryCode(int index) const {
  return EntryAt(index).code.empty() ? NOT_AVAILABLE : EntryAt(index).code;
}

std::string AccountSettingScrollerBehaviour::GetEductionStringValue(int index) const {
  return EntryAt(index).code.empty() ? NOT_AVAILABLE : EntryAt(index).value;
}

int AccountSettingScrollerBehaviour::GetCountryValue(std::string_view code) const {
  const auto found = std::ranges::find(entries, code, &WheelEntry::code);
  return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

void AccountSettingScrollerBehaviour::Update() {
  // From 2 towards 5 the wheel goes to 2.3, then to 2.57.
  if (!dragging) position = std::lerp(position, static_cast<float>(CurrentValue), SNAP);
  ShowEntries();
}

void AccountSettingScrollerBehaviour::ShowEntries() const {
  const int middle = static_cast<int>(std::lround(position));
  int index = middle - ENTRIES_EACH_SIDE;
  for (Label* item : items) {
    item->text = EntryAt(index).text;
    item->color = widgets.colors[index == middle];
    item->node().rect.scale = Vec2(index == middle ? CURRENT_SCALE : OTHER_SCALE);
    // At position 2.25, entry 2 lies 16 above the middle and entry 3 lies 48 below it.
    item->node().rect.position.y = (position - index) * ENTRY_HEIGHT;
    ++index;
  }
}

float AccountSettingScrollerBehaviour::DepthOf(Vec2 world) const {
  return (node().LocalBox().Center().y - node().WorldToLocal(world).y) / ENTRY_HEIGHT;
}

void AccountSettingScrollerBehaviour::TurnTo(float newPosition) {
  // The inner `max` keeps the upper bound at 0 for an empty wheel, since `clamp` needs ordered
  // bounds.
  position = std::clamp(newPosition, 0.f, std::max(0.f, Count() - 1.f));
  CurrentValue = static_cast<int>(std::lround(position));
}

void AccountSettingScrollerBehaviour::OnTap(const Pointer& pointer) {
  // Counts from `position`, what the user sees, as the wheel may still be turning towards
  // `CurrentValue`.
  Step(static_cast<int>(std::lround(position + DepthOf(pointer.position))) - CurrentValue);
}

void AccountSettingScrollerBehaviour::OnDrag(const Pointer& pointer) {
  // A finger that moves up by one entry's height turns the wheel on by one.
  TurnTo(position + DepthOf(pointer.position - pointer.delta) - DepthOf(pointer.position));
}

void AccountSettingScrollerBehaviour::ScrollBy(float notches) {
  // Three turns of -0.4 add up to 1.2: one step down the list, with 0.2 kept for the next.
  unscrolled -= notches;
  const float whole = std::trunc(unscrolled);
  unscrolled -= whole;
  if (whole != 0) Step(static_cast<int>(whole));
}

void AccountSettingScrollerBehaviour::OnKey(const InputEvent& event) {
  if (event.type != InputEvent::Type::KeyDown) return;
  // Home and End step by the whole count, which `Step` cuts off at the first or last entry.
  const std::pair<Key, int> steps[] = {{Key::Up, -1}, {Key::Down, 1}, {Key::Home, -Count()}, {Key::End, Count()}};
  for (const auto& [key, count] : steps)
    if (event.key == key) Step(count);
}
