// A small message that fades in, stays a while and fades out.
#pragma once

#include "engine/widgets/groups.h"
#include "engine/widgets/label.h"

class ToastPrompt final : public Component {
 public:
  static constexpr Seconds TRANSITION_DURATION = 0.4f;

  ToastPrompt(OpacityGroup& group, Label& label) : label(label), group(group) {}

  // Showing it again starts over, and drops the earlier end action.
  void Show(Seconds showDur, Action onEndAction = {});

  Label& label;

 private:
  // Hiding what it stands in ends its routine, and must not leave it on show for good.
  void OnDisable() override { group.alpha = 0; }
  Routine ShowRoutine(Seconds showDur, Action onEndAction);

  OpacityGroup& group;
  RoutineHandle showRoutine;
};
