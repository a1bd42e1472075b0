// Pages through a game's instructions: a picture, a text and a dot for each.
#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

class InstructionsManager final : public Component {
 public:
  struct Widgets {
    Node &leftArrow, &rightArrow;
    // Its children are the pages, side by side.
    Node& contentContainer;
    std::vector<Image*> pageIndicators;
    Label &currentInstructionText, &currentHeaderText;
  };

  InstructionsManager(Widgets widgets, std::vector<std::string> instructionText)
      : ui(std::move(widgets)), instructionText(std::move(instructionText)) {}

  // "left" or "right".
  void movePage(std::string_view direction) { ShowPage(page + (direction == "right" ? 1 : -1)); }
  void SetAutoScroll(bool value) { autoScroll = value; }
  Routine SlideImages(int toPage);
  int Page() const { return page; }

  // A key for each page. Without any the header stays as it is.
  std::vector<std::string> headerText;
  // Raised on turning to the last page, and on turning to any other.
  Event<> lastPageAction, lastPageActionRevert;

 private:
  void OnEnable() override;
  Routine AutoScroll();
  void ShowPage(int wanted);
  void Display() const;
  int PageCount() const { return static_cast<int>(instructionText.size()); }
  float RowPositionOf(int index) const { return -ui.contentContainer.children().at(index)->rect.position.x; }

  Widgets ui;
  std::vector<std::string> instructionText;
  int page = 0;
  bool autoScroll = false;
};
