/*
 * Rebuilds a row of bars from a list of values and passes their fractions on to be raised. The
 * bars and BarValues must be in place before LerpYValues starts, so ShowGraph fills them first.
 * Arrange then turns the present heights into anchors.
 */
#include "training/hub/dashboard/bar_graph.h"

#include "foundation/text/text_manager.h"

void BarGraphUIHandler::ShowGraph(std::span<const float> values, ValueRange range) {
  InitializeGraph(values, range);
  LerpYValues();
}

void BarGraphUIHandler::InitializeGraph(std::span<const float> values, ValueRange range) {
  const DateTime today = Time::LocalNow();
  ui.dateTxt.text = TextManager::GetLocalizedDate(today.day, today.month, -1);

  node().DestroyChildren();
  currentBars.clear();
  BarValues.clear();
  for (const BarShape& shape : ScaleBars(values, range)) {
    // The new bar is not in currentBars yet: of 4 values, the last gives 3 + 1 == 4.
    Node& bar = ui.BarPrefab(node(), currentBars.size() + 1 == values.size());
    bar.Find("mark")->SetActive(shape.marked);
    currentBars.push_back(&bar);
    BarValues.push_back(shape.fraction);
  }
  Flatten(values.size());
}

void BarGraphUIHandler::Arrange(const Box&) {
  // A float, because i / count in whole numbers would be 0 for every bar. Bar 1 of 4 spans 0.25 to
  // 0.5.
  const float count = currentBars.size();
  for (size_t i = 0; i < currentBars.size(); ++i)
    currentBars[i]->rect = {.anchorMin = {i / count, 0},
                            .anchorMax = {(i + 1) / count, Heights()[i]},
                            .pivot = anchor::BOTTOM,
                            .size = {-SPACE_BETWEEN_BARS, 0}};
}
