// A tester's tools for choosing a game and a level by hand. What is played that way leaves no record.
#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"

class GameSelection final : public Component {
 public:
  struct Widgets {
    Node &leftArrow, &rightArrow;
    std::vector<Node*> gamePages;
  };

  explicit GameSelection(Widgets widgets) : ui(std::move(widgets)) {}

  // "left" or "right".
  void movePage(std::string_view direction);
  static void UpdateDebugStatus();
  // Makes that location the session's next, and hides the selector.
  void SetNextDestination(int index);
  // All of that, and then on to the location's game, or to needle threading in its theme.
  void Play(int index, bool needleThreading);

 private:
  void OnEnable() override { ShowPage(); }
  void ShowPage() const;

  Widgets ui;
  int page = 0;
};

class UpdateLevelValue final : public Component {
 public:
  UpdateLevelValue(Slider& levelSelectSlider, Label& levelDisplay)
      : levelSelectSlider(levelSelectSlider), levelDisplay(levelDisplay) {}

  void UpdateText() const { levelDisplay.text = fmt::to_string(levelSelectSlider.Value()); }
  void ChangeLevel() const;

 private:
  Slider& levelSelectSlider;
  Label& levelDisplay;
};
