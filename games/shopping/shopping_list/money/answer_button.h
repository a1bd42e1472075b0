// One answer to a money question. Once it has been tapped it shows whether it was right, by colour and by a mark.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "foundation/kit/texts.h"
#include "foundation/transitions/tween_controller.h"

namespace BGame {

struct AnswerButton {
  void ShowPlain() const {
    face.color = theme::PRIMARY;
    mark.node().parent()->SetActive(false);
  }

  void ShowVerdict(bool right) const {
    face.color = right ? theme::POSITIVE : theme::NEGATIVE;
    kit::SetMark(mark, right);
    mark.node().parent()->SetActive(true);
  }

  Button& button;
  Image& face;
  Label& label;
  Label& mark;
  TweenController& transition;
};

}  // namespace BGame
