// A line of a list of tasks that can be crossed out.
#pragma once

#include "engine/core/component.h"

class Image;
class Label;

class TaskItemUI final : public Component {
 public:
  TaskItemUI(Label& taskNameUI, Image& crossoutUI) : taskNameUI(taskNameUI), crossoutUI(crossoutUI) {}

  void AnimateCrossout() { RestartRoutine(crossingOut, CrossOut()); }

  Label& taskNameUI;

 private:
  Routine CrossOut();

  Image& crossoutUI;
  RoutineHandle crossingOut;
};
