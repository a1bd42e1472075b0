/*
 * Builds the page of cognitive categories and the page of physical performance out of nodes, then
 * hands the parts that change to a panel component on each page. The helpers above the two build
 * functions each make one piece, such as a line graph, a place card or a bar chart, and return
 * what the panel has to reach later. Texts created with an empty string are placeholders for the
 * panels and graphs to fill. Widgets are passed on as references, so the nodes must live as long
 * as the panel that uses them.
 */
#include "training/hub/dashboard/cognition_details_panel.h"
#include "training/hub/dashboard/dashboard_scene.h"
#include "training/hub/dashboard/physical_performance_panel.h"
#include "training/hub/hub_kit.h"

namespace {

using namespace hub_kit;

// Six labels bound five equal steps, so each step stands for two of the line graph's ten cells.
constexpr int AXIS_LABEL_COUNT = 6;
constexpr Color HEART_COLOR = Color::Hex(0xD8453A), PEDAL_COLOR = Color::Hex(0x1B8A94);
constexpr Color ROUTE_COLOR = Color::Hex(0x3F9048), TIME_COLOR = Color::Hex(0xD9901A);

// A faint line across the plot at that share of its height, with a label to its left.
Label& AddGridLine(Node& plot, float height, float labelWidth) {
  // The line at height 0 is the base of the graph and gets full opacity. The others are fainter,
  // so that they stay behind the data.
  kit::Panel(plot, {.color = theme::LINE.WithAlpha(height == 0 ? 1 : 0.55f)},
             {.anchorMin = {0, height}, .anchorMax = {1, height}, .size = {0, 2}});
  // Both anchors lie on the left end of the line and the pivot is on the label's right side, so
  // the text ends 14 units before the plot and grows away from it.
  const Rect beside{{0, height}, {0, height}, anchor::RIGHT, {-14, 0}, {labelWidth, 28}};
  return kit::Plain(plot, {},
                    {.size = theme::MIN_TEXT_SIZE,
                     .color = theme::SECOND_TEXT,
                     .align = anchor::RIGHT,
                     .rect = beside,
                     .oneLine = true,
                     .rich = true});
}

// The latest point stands out by its size and accent colour.
Node& AddDot(Node& parent, bool isLast) {
  const float size = isLast ? 26 : 18;
  const PanelStyle style{isLast ? theme::ACCENT : theme::PRIMARY, PanelStyle::ROUND, 3, theme::CARD};
  return kit::Panel(parent, style, Rect::Sized(size, size)).node();
}

LineGraphUIHandler& AddLineGraph(Node& area) {
  Node& plot = area.AddChild("LineGraph", Rect::Fill({56, 64, 50, 18}));
  std::vector<Label*> sideValues;
  // Runs from the top down, so sideValues[0] is the label at height 1 and the last one is at 0.
  // The divisor is a float, as 4 / 5 in whole numbers would put that line at the bottom instead of
  // at 0.8.
  for (int line = AXIS_LABEL_COUNT - 1; line >= 0; --line)
    sideValues.push_back(&AddGridLine(plot, line / (AXIS_LABEL_COUNT - 1.f), 48));
  const Rect overAxis{anchor::TOP_LEFT, anchor::TOP_LEFT, anchor::BOTTOM_LEFT, {-56, 18}};
  Label& header =
      kit::Plain(plot, {}, {.size = SMALL_TEXT_SIZE, .color = theme::SECOND_TEXT, .bold = true, .rect = overAxis});

  // Fills the plot but has its pivot in the lower left corner, so positions relative to the pivot
  // count right and up from the graph's origin.
  Rect fromCorner = Rect::Fill();
  fromCorner.pivot = anchor::BOTTOM_LEFT;
  auto& line = AddNode<Polyline>(plot, "Line", fromCorner, theme::PRIMARY, 5.f);
  Node& dots = plot.AddChild("Dots", Rect::Fill());
  Label& date = kit::Plain(plot, {},
                           {.size = SMALL_TEXT_SIZE,
                            .color = theme::ACCENT,
                            .bold = true,
                            .rect = {.pivot = {0.65f, 0}, .position = {0, 16}},
                            .oneLine = true});
  // AddDot is passed as a function, because the number of dots depends on the values, which are
  // not known while the page is built.
  return plot.Add<LineGraphUIHandler>(
      LineGraphUIHandler::Widgets{plot.Add<OpacityGroup>(), line, dots, AddDot, sideValues, header, date});
}

Node& AddGraphPlaceholder(Node& area) {
  // Fills the same area as the line graph. CognitionDetailsPanel activates it when a category has
  // no recent games, and hides the graph then.
  Node& placeholder = kit::Column(area, {.gap = 4, .padding = {60, 12}}, Rect::Fill({0, 6}));
  placeholder.name = "GrayGraph";
  placeholder.Add<Image>(PanelStyle{.color = TINT, .radius = theme::BUTTON_RADIUS});
  kit::Picture(placeholder, "training/try_again", Rect::Sized(120, 120));
  kit::Body(placeholder, "Hub_NoGamesOfCategory", {.color = theme::SECOND_TEXT});
  return placeholder;
}

Node& AddPlaceCard(Node& row, LocationID place) {
  Node& card = kit::Row(row, {.gap = 10, .padding = {8, 0}}, Rect::Grow(1, {0, 64}));
  card.Add<Image>(PanelStyle{.color = TINT, .radius = PanelStyle::ROUND});
  kit::Picture(card, PlacePicture(place), Rect::Sized(52, 52));
  kit::Caption(card, PlaceNameKey(place), {.color = theme::TEXT, .align = anchor::LEFT, .rect = Rect::Grow(1, {0, 60})})
      .lineHeight = 1.1f;
  return card;
}

// Returns the button without a click handler, since the panel that the handler calls does not
// exist yet. The chosen mark goes into the category's set.
std::pair<Button*, Node*> AddCategoryButton(Node& list, Category category) {
  Button& button = kit::Tile(list, CategoryName(category), Rect::Grow(), {.color = CLEAR});
  Node& row = button.node();
  row.Add<Row>(StackOptions{.gap = 14, .padding = {12, 0}});
  Node& chosen = ChosenMark(row);
  kit::Picture(row, CategoryPicture(category), Rect::Sized(60, 60));
  Label& name = kit::Body(row, CategoryName(category),
                          {.size = 24, .bold = true, .align = anchor::LEFT, .rect = Rect::Grow(1, {0, 72})});
  name.lineHeight = 1.15f;
  return {&button, &chosen};
}

std::function<Node&(Node&, bool)> BarsIn(Color color) {
  // Captures the colour by value, because the graph keeps this function and calls it long after
  // AddChart has returned.
  return [color](Node& area, bool isToday) -> Node& {
    // Earlier days are mixed with the card's colour, so that today's bar is the strongest.
    const Color shade = isToday ? color : theme::CARD.Mixed(color, 0.55f);
    Node& bar = kit::Panel(area, {.color = shade, .radius = 5}).node();
    const Rect cap{anchor::TOP_LEFT, anchor::TOP_RIGHT, anchor::CENTER, {0, -1}, {0, 6}};
    // BarGraphUIHandler finds this strip by the name "mark" and hides it on the bars before the
    // first one that rises. It is anchored to the bar's top edge, so it moves up with the bar.
    kit::Panel(bar, {.color = color, .radius = PanelStyle::ROUND}, cap).node().name = "mark";
    return bar;
  };
}

PhysicalPerformancePanel::Chart AddChart(Node& row, const char* picture, const char* titleKey, const char* noDataKey,
                                         Color color) {
  Node& card = kit::Card(row, {.rect = Rect::Grow(), .padding = {24, 14}, .gap = 4});
  card.name = titleKey;
  Node& header = kit::Row(card, {.gap = 12, .align = anchor::TOP});
  Label& figure = AddFigure(header, picture, titleKey).value;
  kit::Caption(header, "Hub_Fortnight", {.size = theme::MIN_TEXT_SIZE, .align = anchor::RIGHT});

  Node& area = card.AddChild("Area", Rect::Grow());
  // The margins leave room on the left for the value labels, which are 144 wide, and below for the
  // date.
  Node& plot = area.AddChild("BarGraph", Rect::Fill({148, 0, 18, 28}));
  auto& group = plot.Add<OpacityGroup>();
  Label& highest = AddGridLine(plot, 1, 144);
  Label& lowest = AddGridLine(plot, 0, 144);
  const Rect underLastBar{anchor::BOTTOM_RIGHT, anchor::BOTTOM_RIGHT, anchor::TOP_RIGHT, {0, -6}};
  Label& date =
      kit::Plain(plot, {}, {.size = theme::MIN_TEXT_SIZE, .bold = true, .rect = underLastBar, .oneLine = true});
  // The bars get a node of their own because InitializeGraph destroys all children of the graph's
  // node. The grid lines and the date would be lost if they were placed in there, so they belong
  // to the plot.
  auto& graph =
      AddNode<BarGraphUIHandler>(plot, "Bars", Rect::Fill(), BarGraphUIHandler::Widgets{group, date, BarsIn(color)});

  // A sibling of the plot and not its child, so either can be shown without the other.
  Node& noData = kit::Panel(area, {.color = TINT, .radius = theme::BUTTON_RADIUS}, Rect::Fill({0, 0, 10, 8})).node();
  noData.name = "NoData";
  kit::Caption(noData, noDataKey, {.rect = Rect::Fill(16)});
  return {figure, graph, highest, lowest, noData};
}

}  // namespace

CognitionDetailsPanel& BuildCognitionPage(Node& page) {
  Node& cards = CardRow(page);
  Node& list = kit::Card(cards, {.width = 330, .padding = 12, .gap = 12});
  Node& card = PageCard(cards, Rect::Grow(), 6);
  Label& title = kit::Plain(card, {}, {.size = 34, .bold = true, .align = anchor::LEFT, .oneLine = true});
  Label& description =
      kit::Plain(card, {}, {.size = theme::CAPTION_SIZE, .color = theme::SECOND_TEXT, .align = anchor::LEFT});
  Node& places = kit::Row(card, {.gap = 12, .padding = {0, 6}});
  Node& area = card.AddChild("Area", Rect::Grow());
  Node& best = kit::Row(card, {.gap = 12}, Rect::Sized(0, 60));
  kit::Picture(best, MEDAL, Rect::Sized(52, 52));
  kit::Caption(best, "Hub_BestSoFar");
  Label& bestText =
      kit::Plain(best, {}, {.size = 24, .bold = true, .align = anchor::LEFT, .rect = Rect::Grow(1, {0, 60})});
  bestText.node().name = "Best";

  std::vector<Button*> buttons;
  std::vector<CognitionDetailsPanel::CognitionDetailsSets> sets;
  // Creates the place cards of all categories in one row. Each set lists its own cards and its
  // button's mark, and SetContents activates those of one set while it hides the rest.
  for (const Category category : ALL_CATEGORIES) {
    const auto [button, chosenMark] = AddCategoryButton(list, category);
    buttons.push_back(button);
    sets.push_back({category, {chosenMark}});
    for (int set = 0; set < LOCATION_SET_COUNT; ++set)
      sets.back().SignBoards.push_back(&AddPlaceCard(places, LocationOf(set, category)));
  }
  // The panel keeps references to these widgets and takes over the sets. A braced list is
  // evaluated from left to right, so the line graph is added to the area before its placeholder.
  auto& panel = page.Add<CognitionDetailsPanel>(CognitionDetailsPanel::Widgets{
      title, description, bestText, AddLineGraph(area), AddGraphPlaceholder(area), std::move(sets)});
  // A second loop, as the handlers need the finished panel. Button i belongs to ALL_CATEGORIES[i]
  // because the first loop went through the same list, and i is copied so that each handler keeps
  // its own.
  for (size_t i = 0; i < buttons.size(); ++i)
    buttons[i]->OnClick([&panel, i] { panel.SetContents(ALL_CATEGORIES[i]); });
  return panel;
}

void BuildPhysicalPage(Node& page) {
  Node& rows = kit::Column(page, {.gap = theme::GAP, .stretch = true}, Rect::Fill());
  Node& upper = kit::Row(rows, {.gap = theme::GAP, .stretch = true}, Rect::Grow());
  Node& lower = kit::Row(rows, {.gap = theme::GAP, .stretch = true}, Rect::Grow());
  // All four charts have the same type, so only their order here ties each one to its place in the
  // panel. The order also decides which chart is added first to its row.
  page.Add<PhysicalPerformancePanel>(
      PhysicalPerformancePanel::Widgets{AddChart(upper, HEART, "Hub_AverageHeartRate", "Hub_NoReadings", HEART_COLOR),
                                        AddChart(upper, PEDAL, "Hub_AveragePedalRate", "Hub_NoReadings", PEDAL_COLOR),
                                        AddChart(lower, ROUTE, "Hub_Distance", "Hub_NoRides", ROUTE_COLOR),
                                        AddChart(lower, STOPWATCH, "Hub_CyclingTime", "Hub_NoRides", TIME_COLOR)});
}
