/*
 * Turns a series of values into dots joined by a line. Each ShowGraph overload passes through
 * Plot, which makes the dots, lays the heights flat and then starts the rise in the base class.
 * Arrange reads the current heights and places line, dots and date from them, so the motion comes
 * from the heights alone. The overloads with a title also write the axis labels.
 */
#include "training/hub/dashboard/line_graph.h"

#include "foundation/text/text_manager.h"

namespace {

constexpr int LEVELS_BETWEEN_LABELS = 2;

void Pin(Node& node, Vec2 point) { node.rect.anchorMin = node.rect.anchorMax = point; }

}  // namespace

void LineGraphUIHandler::ShowGraph(std::span<const int> values, std::string_view textLabel) {
  ShowGraph(std::vector<float>(values.begin(), values.end()));
  ui.SideHeader.text = Localized(textLabel);
  // The exchange gives the label the old level and lowers it for the next one: with 10 cells the
  // labels read 10, 8, 6 and so on, top first.
  int level = static_cast<int>(LINE_GRAPH_CELLS);
  for (Label* label : ui.SideValues) label->text = std::to_string(std::exchange(level, level - LEVELS_BETWEEN_LABELS));
}

void LineGraphUIHandler::ShowGraph(std::span<const float> values, std::string_view textLabel) {
  const std::vector<float> points = LinePoints(values);
  const ValueRange range = LineRange(points);
  Plot(points, range);
  ui.SideHeader.text = Localized(textLabel);
  // Only the two ends carry text here, so labels left from a graph of levels are emptied first.
  // SideValues must not be empty, as front() and back() need an element.
  for (Label* label : ui.SideValues) label->text.clear();
  ui.SideValues.front()->text = fmt::to_string(range.max);
  ui.SideValues.back()->text = fmt::to_string(range.min);
}

void LineGraphUIHandler::ShowGraph(std::span<const float> values) { Plot(LinePoints(values), {}); }

// The order matters: RiseTo refuses targets whose count differs from the heights, so
// UpdateDotPositions has to size the heights before LerpYValues.
void LineGraphUIHandler::Plot(std::span<const float> points, ValueRange range) {
  InitializeGraph(points.size());
  UpdateDotPositions(points.size());
  LerpYValues(points, range);
}

void LineGraphUIHandler::SetDateOfLatestPoint(const DateTime& date) {
  ui.dateTxt.text = TextManager::GetLocalizedDate(date.day, date.month, -1);
}

void LineGraphUIHandler::InitializeGraph(size_t length) {
  ui.DotParent.DestroyChildren();
  Dot.resize(std::max(length, MIN_POINTS));
  // Dot already has its final size here, so comparing addresses tells the prefab which dot is the
  // last.
  for (Node*& dot : Dot) dot = &ui.DotPrefab(ui.DotParent, &dot == &Dot.back());
}

void LineGraphUIHandler::Arrange(const Box& box) {
  ui.lineRenderer.points.clear();
  // Dots and heights are resized in separate steps, so the loop stops at the shorter of the two.
  // MIN_POINTS keeps the divisor below at 1 or more. With 5 dots, the dot at index 2 with a height
  // of 7 cells out of 10 lands at (0.5, 0.7).
  for (size_t i = 0; i < std::min(Dot.size(), Heights().size()); ++i) {
    // A level that the server holds beyond the axis stays inside the graph.
    const Vec2 point{static_cast<float>(i) / (Dot.size() - 1), std::clamp(Heights()[i] / LINE_GRAPH_CELLS, 0.f, 1.f)};
    ui.lineRenderer.points.push_back(point * box.Size());
    Pin(*Dot[i], point);
    // Pinned again at each point, so the date ends up on the last one.
    Pin(ui.dateTxt.node(), point);
  }
}
