// The things on the eatery's board: the conveyor's curve, a plate, and a dish button.
#pragma once

#include <array>

#include "engine/widgets/groups.h"
#include "engine/widgets/image.h"
#include "games/attention/dimsum/dimsum_rules.h"

namespace DimsumEatery {

// A cubic Bezier curve on the board, from where plates enter to the front.
struct DimsumPath {
  Vec2 GetPos(float percentage) const;

  std::array<Vec2, 4> controlPoints;
};

// A dish's picture with its overlay.
struct DishView {
  void Show(const Dimsum& dimsum) const;

  Image &dimsumImg, &overlayImg;
};

class DimsumPlate final : public Component {
 public:
  struct Widgets {
    DishView dish;
    // The dish fades out as the lid fades in.
    OpacityGroup &open, &lid;
    Node &glowObj, &questionMark;
  };

  explicit DimsumPlate(const Widgets& widgets) : ui(widgets) {}

  void AssignDimsum(const Dimsum& dimsum);
  const std::string& GetAssignedDimsumID() const { return assignedDimsumID; }
  void Glow(bool on) const { ui.glowObj.SetActive(on); }
  void ShowQuestionMark(bool shown) const { ui.questionMark.SetActive(shown); }
  bool IsCovered() const { return ui.lid.alpha == 1; }

  // Both take 1 / `speed` seconds of play. Uncovering is done at once.
  void MoveAlongPath(float from, float to, float speed, const DimsumPath& path, float fromScale, float toScale);
  void HideDimsum(bool hide, float speed);

 private:
  Routine Animate(float speed, std::function<void(float)> step);

  Widgets ui;
  std::string assignedDimsumID;
  RoutineHandle moving, covering;
};

class DimsumSelector final : public Component {
 public:
  DimsumSelector(const DishView& dish, OpacityGroup& highlight) : dish(dish), highlight(highlight) {}

  void AssignDimsum(const Dimsum& dimsum);
  const std::string& GetAssignedDimsumID() const { return assignedDimsumID; }
  // Answers with its dish, when the game is waiting for an answer.
  void Tap();
  void Highlight() { RestartRoutine(fading, Fade()); }

 private:
  void OnEnable() override { highlight.alpha = 0; }
  Routine Fade();

  DishView dish;
  OpacityGroup& highlight;
  std::string assignedDimsumID;
  RoutineHandle fading;
};

}  // namespace DimsumEatery
