// The screen of the Main scene, between the sign-in and the hub: it sets the riding mode, sends a profile that the
// server lacks, and opens the hub once the user's training data is there.
#pragma once

#include <functional>

#include "engine/core/component.h"

class GroupTypeSelectionUI final : public Component {
 public:
  static constexpr int WITHOUT_SENSOR = 0, WITH_SENSOR = 1;

  GroupTypeSelectionUI(Node& selectionPanel, std::function<bool()> isSettingUp)
      : selectionPanel(selectionPanel), isSettingUp(std::move(isSettingUp)) {}

  void SelectGroupType(int index);
  // Any index but the two above changes nothing.
  static void SetMageneAccess(int index);
  void GoToTamselCenter() { RestartRoutine(leaving, OpenHubWhenReady()); }

 private:
  void Start() override;

  void Leave();
  Routine OpenHubWhenReady();

  Node& selectionPanel;
  // Whether the training data is still being loaded.
  std::function<bool()> isSettingUp;
  RoutineHandle leaving;
};
