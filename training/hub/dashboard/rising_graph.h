// What the bar graph and the line graph share: a row of heights that rise to their targets, one setting off in each
// frame. The component sits on the plotting area's node.
#pragma once

#include <vector>

#include "engine/tween/ease.h"
#include "engine/widgets/groups.h"

class RisingGraph : public Widget {
 public:
  static constexpr Seconds ANIM_DURATION = 0.4f;

  void HideGraph() { graphcg.alpha = 0; }
  // As they stand in this frame.
  const std::vector<float>& Heights() const { return heights; }

 protected:
  explicit RisingGraph(OpacityGroup& graphcg) : graphcg(graphcg) { HideGraph(); }

  // Stops the rise and leaves that many heights at 0.
  void Flatten(size_t count);
  // Shows the graph and starts the rise, given one target for each height.
  void RiseTo(std::vector<float> targets);

 private:
  Routine RiseInTurn(std::vector<float> targets);
  Routine Rise(size_t index, float target);

  OpacityGroup& graphcg;
  std::vector<float> heights;
};
