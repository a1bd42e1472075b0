/*
 * Activates the crossing-out image, then sweeps its fill from empty to full in 0.4 seconds.
 */
#include "city/hud/task_item_ui.h"

#include "engine/core/node.h"
#include "engine/widgets/image.h"

Routine TaskItemUI::CrossOut() {
  constexpr Seconds DURATION = 0.4f;
  crossoutUI.node().SetActive(true);
  co_await Over(DURATION, [this](float t) { crossoutUI.fillAmount = t; });
}
