// What opens each round of the budget game: a red dot, on which the player is to gather three seconds of attention
// before twenty have passed. A lapse loses nothing.
#pragma once

#include "devices/attention/attention_reader.h"
#include "engine/core/node.h"

namespace BudgetShopper {

class FocusPhase final : public Component {
 public:
  FocusPhase(VudoziderAttentionReader& reader, Node& focusImage, Node& missedText)
      : focusImage(focusImage), reader(reader), missedText(missedText) {}

  // Starts the attention bars and the time. The dot comes once the instruction has appeared.
  void Begin(Node& instruction);
  // Ends the phase without a result, and stops the bars.
  void Reset();
  bool IsFocusing() const { return isFocusing; }

  Node& focusImage;
  // With whether the player held out. The dot has gone.
  Event<bool> e_OnEnded;

 private:
  void Update() override;

  Routine ShowDot(Node& instruction);
  Routine StartTimer(Seconds timerTotal);
  void SwitchIsFocusedToTrue();
  void StopBars() const;
  void End(bool isFocused);

  VudoziderAttentionReader& reader;
  Node& missedText;
  bool isFocusing = false;
  Seconds focusTimer = 0;
};

}  // namespace BudgetShopper
