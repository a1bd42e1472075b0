// The post office's conveyor, which carries parcels while the player stays focused.
#pragma once

#include "games/attention/sustained/game_base_c.h"

namespace PostOffice {

class MachineHandler final : public GameBaseC {
 public:
  // The length of a conveyor step, and also the x that the last box reaches before the next is made.
  static constexpr float SPACE = 20;
  // Where the last box has left the conveyor.
  static constexpr float MAX_X = 1378;

  struct Widgets {
    Node& BoxParent;
    // A new box is a copy of one of these, and starts where that stands.
    std::vector<const Image*> BoxPools;
  };

  MachineHandler(AudioSource& sfx, Widgets widgets) : GameBaseC(sfx), ui(std::move(widgets)) {}

  void ResetValues() override;

  // The boxes on the conveyor, oldest first.
  std::vector<Node*> SpawnedBoxList;
  // The box made last. The very first waits beside the conveyor until the player is focused.
  Node* curBox = nullptr;

 private:
  Routine InitializeRoutine() override;
  Routine Work() override;
  Routine GetReady() override;
  Routine WindDown() override;

  void SpawnInitialBox();
  void SpawnBox();
  bool CheckRemoveBox();
  // Runs to its end even in a pause.
  Routine LerpGroupPositionX(std::vector<Node*> boxes, float targetOffset, Seconds duration);

  Widgets ui;
  // A box is then made only when one departs.
  bool stopSpawn = false;
};

}  // namespace PostOffice
