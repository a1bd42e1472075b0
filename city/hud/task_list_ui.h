// The panel that opens every ride: it ticks off the place just played, shows the next, and holds the bicycle until
// the user confirms.
#pragma once

#include <vector>

#include "data/records/location_id.h"
#include "engine/core/node.h"

class Bicycle;
class Image;
class OpacityGroup;

class TaskListUI final : public Component {
 public:
  struct Widgets {
    OpacityGroup& canvasGroup;
    Node& okButton;
    Image& currentDestinationImg;
    OpacityGroup &destinationGroup, &checkMark;
    // Holds the banners, of which one is shown. They are indexed by location value.
    OpacityGroup& bannerImg;
    std::vector<Node*> bannerSprite;
  };

  TaskListUI(Widgets widgets, Bicycle& bicycle) : ui(std::move(widgets)), bicycle(bicycle) {}

  void PopulateTaskList();
  void ShowTaskList();
  void ClickOK();
  // Tells, in the HUD's toast, where to ride and what for.
  void DisplayDestinationContext();

 private:
  void Start() override;

  void ShowPlace(LocationID location);
  Routine Present();
  Routine MoveOnToNextPlace();

  Widgets ui;
  Bicycle& bicycle;
  Node* curBanner = nullptr;
  RoutineHandle presenting;
};
