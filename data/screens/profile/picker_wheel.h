// The vertical picker wheel of the profile's edit popups. The entry in the middle is the current one; the wheel follows
// the finger, and snaps to that entry when the finger is lifted.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/accounts/wheel_values.h"
#include "engine/ui/control.h"

class Label;

class AccountSettingScrollerBehaviour final : public Control {
 public:
  using Type = WheelType;
  enum class Sort { Ascending, Descending };

  static constexpr float ENTRY_HEIGHT = 64;
  static constexpr const char* NOT_AVAILABLE = "N/A";

  struct Widgets {
    // Fills the wheel, and holds nothing but its entries.
    Node& content;
    std::function<Label&(Node& content)> addEntry;
    // Of the other entries, and of the current one.
    std::array<Color, 2> colors;
  };

  AccountSettingScrollerBehaviour(Widgets widgets, Type type, Sort sortType = Sort::Ascending)
      : widgets(std::move(widgets)), type(type), sortType(sortType) {}

  // Reads the values in the current language. The current entry keeps its index.
  void Setup();
  // A negative index counts as its positive, and one beyond the entries changes nothing.
  void GotoValue(int i);

  int Count() const { return static_cast<int>(entries.size()); }
  const std::string& GetCurrentValue() const { return GetCurrentValue(CurrentValue); }
  const std::string& GetCurrentValue(int index) const { return EntryAt(index).value; }
  const std::string& GetCurrentText() const { return EntryAt(CurrentValue).text; }
  static std::string getFullName(int month) { return EnglishMonthName(month + 1); }

  // "N/A" on a wheel that has no table.
  std::string GetCountryCode(int index) const;
  std::string GetEductionStringValue(int index) const;
  // -1 for a code that is not listed.
  int GetCountryValue(std::string_view code) const;
  // 0 for a code that is not listed.
  int GetCurrentEducationLevelCode(std::string_view code) const { return std::max(0, GetCountryValue(code)); }
  const std::string& GetCurrentEducationLevelCode() const { return EntryAt(CurrentValue).code; }

  // By the mouse wheel, over the wheel or its scroll bar. Fractions of a notch add up.
  void ScrollBy(float notches);

  // For a scroll bar: 0 at the first entry and 1 at the last.
  float Progress() const { return Count() > 1 ? position / (Count() - 1) : 0; }
  void SetProgress(float share) { TurnTo(share * (Count() - 1)); }

  int CurrentValue = 0;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

  bool TakesFocus() const override { return true; }
  bool TakesDrag() const override { return true; }
  void OnTap(const Pointer& pointer) override;
  void OnDragBegin(const Pointer&) override { dragging = true; }
  void OnDrag(const Pointer& pointer) override;
  void OnDragEnd(const Pointer&, bool) override { dragging = false; }
  bool OnScroll(float notches) override {
    ScrollBy(notches);
    return true;
  }
  void OnKey(const InputEvent& event) override;

  const WheelEntry& EntryAt(int index) const;
  // In entries below the middle.
  float DepthOf(Vec2 world) const;
  void TurnTo(float newPosition);
  void Step(int count) { GotoValue(std::clamp(CurrentValue + count, 0, std::max(0, Count() - 1))); }
  void ShowEntries() const;

  Widgets widgets;
  const Type type;
  const Sort sortType;
  std::vector<WheelEntry> entries;
  // Only as many as can be in view; they show whichever entries are.
  std::vector<Label*> items;
  // The index of the entry in the middle, fractional while the wheel turns.
  float position = 0;
  float unscrolled = 0;
  bool dragging = false;
};
