// The barbecue's grill, whose glow, heat and flames build up while the player stays focused.
#pragma once

#include "games/attention/sustained/game_base_c.h"

namespace BBQ {

class GrillHandler final : public GameBaseC {
 public:
  // The glow, the heat and the flames. None is empty.
  struct Widgets {
    Groups OrangeGroup, RedGroup, FlameGroup;
  };

  GrillHandler(AudioSource& sfx, Widgets widgets) : GameBaseC(sfx), ui(std::move(widgets)) {}

  void ResetValues() override;
  float Heat() const { return ui.RedGroup.front()->alpha; }
  float Flames() const { return ui.FlameGroup.front()->alpha; }

 private:
  void OnCreate() override { PutOut(); }
  void OnInitialize() override;
  Routine InitializeRoutine() override;
  Routine Work() override;
  Routine GetReady() override;
  Routine WindDown() override;
  void PutOut() const;

  Widgets ui;
};

}  // namespace BBQ
