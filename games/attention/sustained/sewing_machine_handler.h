// The tailor's sewing machine, which stitches along a cloth while the player stays focused.
#pragma once

#include "games/attention/sustained/game_base_c.h"

namespace TailorShop {

// The line of stitches under its node, of which the first and the newest nine are shown.
class StitchHandler final : public Component {
 public:
  explicit StitchHandler(const Image& stitch) : stitch(stitch) {}

  void ResetStitches();
  void ShowNextStitch();
  float StitchWidth() const { return stitch.node().rect.size.x; }

  // Oldest first.
  std::vector<Node*> StitchRects;

 private:
  const Image& stitch;
};

class SewingMachineHandler final : public GameBaseC {
 public:
  // The parts' anchored positions.
  static constexpr float DEFAULT_STITCH_X = 937.6f;
  static constexpr float CLOTH_X_DEFAULT = 2167.1f, CLOTH_X_START = 1318, CLOTH_X_FULL = 671;
  static constexpr float NEEDLE_Y_DEFAULT = 43, NEEDLE_Y_DOWN = -44;
  static constexpr float FEET_Y_DEFAULT = 164.63f, FEET_Y_DOWN = 114.25f;

  struct Widgets {
    // The stitch line lies on the cloth, and moves on by itself once that is fully in.
    Node &Cloth, &StitchParent, &Needle, &Feet, &ThreadPic;
    StitchHandler& stitchhandler;
  };

  SewingMachineHandler(AudioSource& sfx, const Widgets& widgets) : GameBaseC(sfx), ui(widgets) {}

  void ResetValues() override;
  // How far the seam has moved to the left since the first stitch.
  float SewnLength() const;

  const Widgets ui;

 private:
  void OnCreate() override { ResetValues(); }
  void OnInitialize() override;
  Routine InitializeRoutine() override;
  Routine Work() override;
  Routine GetReady() override;
  Routine WindDown() override;

  float stitchIncrement = 15;
};

}  // namespace TailorShop
