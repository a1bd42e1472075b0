/*
 * Builds the node trees of the history, comparison and schedule pages and attaches the components
 * that fill them. Row builders are registered in the object pool under a PoolType, and the display
 * components later draw their rows from there into the columns made here. Texts that depend on a
 * session start out empty and are written by those components. Widgets are handed over mostly as
 * references, so the nodes must outlive the components that hold them.
 */
#include "training/hub/history/history_scene.h"

#include "training/hub/history/history_ui.h"
#include "training/hub/history/session_comparison_ui.h"
#include "training/hub/history/training_ui.h"
#include "training/hub/hub_kit.h"

namespace {

using namespace hub_kit;
using SessionDetails::CognitiveTaskDetailItem;
using SessionDetails::PhysicalTaskDetailItem;

// The two widths are used by the title rows as well as by the list rows; both have to take the
// same value for titles to stand over their figures.
constexpr float ROW_HEIGHT = 54, ROW_GAP = 6, NUMBER_WIDTH = 92, MARK_WIDTH = 100;
constexpr StackOptions CELLS{.gap = 6, .padding = {10, 0}};
struct RideColumn {
  const char* titleKey;
  float share;
};
// BuildRideRow takes its cells by index from 0 to 4 and passes them on by position. Reordering
// this table alone would move the titles and leave the figures where they are.
constexpr std::array<RideColumn, 5> RIDE_COLUMNS{
    {{"Hub_Ride", 1}, {"Dashboard_rpm", 1}, {"Dashboard_bpm", 1}, {"Hub_Spo2", 0.8f}, {"Hub_Alerts", 1.3f}}};
// Also decides how many sessions the comparison needs, since SessionComparisonUI checks the
// session count against its number of columns.
constexpr int COMPARED_SESSIONS = 2;

Node& AddListRow(Node& parent, const char* name, float height = ROW_HEIGHT) {
  Node& row = kit::Row(parent, CELLS, Rect::Sized(0, height));
  row.name = name;
  row.Add<Image>(PanelStyle{.color = TINT, .radius = 14});
  return row;
}

Label& AddNumber(Node& row, const Rect& rect = Rect::Grow()) {
  return kit::Plain(row, {}, {.size = 24, .bold = true, .rect = rect, .oneLine = true});
}

// A dash, which the tick covers once it is shown.
Node& AddPassMark(Node& row) {
  // What is returned is the parent of the node that kit::Mark gives, not this cell's own
  // reference. The row items switch it on or off with the `passed` flag.
  Node& cell = row.AddChild("Result", Rect::Sized(MARK_WIDTH, ROW_HEIGHT));
  kit::Icon(cell, "remove", 26, theme::SECOND_TEXT);
  return *kit::Mark(cell, true, Rect::Sized(38, 38)).node().parent();
}

void AddColumnTitle(Node& row, const char* key, const Rect& rect, Vec2 align = anchor::CENTER) {
  kit::Caption(row, key, {.size = theme::MIN_TEXT_SIZE, .bold = true, .align = align, .rect = rect}).lineHeight = 1.1f;
}

// Makes an empty row for the pool; CognitiveTaskDetailItem::Show fills it on each use.
Node& BuildGameRow(Node& holder) {
  Node& row = AddListRow(holder, "Game");
  Image& emblem = kit::Picture(row, {}, Rect::Sized(56, 44));
  Label& name =
      kit::Plain(row, {}, {.size = theme::CAPTION_SIZE, .align = anchor::LEFT, .rect = Rect::Grow(1, {0, ROW_HEIGHT})});
  name.lineHeight = 1.1f;
  // Braces evaluate their entries from left to right, so the number is added to the row before the
  // pass mark. As arguments in parentheses their order would be unspecified, and the cells could
  // change places.
  row.Add<CognitiveTaskDetailItem>(
      CognitiveTaskDetailItem::Widgets{emblem, name, AddNumber(row, Rect::Sized(NUMBER_WIDTH, 0)), AddPassMark(row)});
  return row;
}

// Gives the column that takes the rows.
Node& AddGameList(Node& parent) {
  Node& titles = kit::Row(parent, CELLS);
  // The first title grows over the space that the emblem and the name share in BuildGameRow; the
  // other two repeat the fixed widths of their cells.
  AddColumnTitle(titles, "Hub_GamesPlayed", Rect::Grow(), anchor::LEFT);
  AddColumnTitle(titles, "Game_Level", Rect::Sized(NUMBER_WIDTH, 0));
  AddColumnTitle(titles, "Hub_Passed", Rect::Sized(MARK_WIDTH, 0));
  return kit::Column(parent, {.gap = ROW_GAP, .stretch = true});
}

Node& BuildRideRow(Node& holder) {
  Node& row = AddListRow(holder, "Ride");
  // Takes the share from the same table as the titles in AddRideList, so a changed share moves
  // title and figures together.
  const auto cell = [&](size_t column) -> Label& { return AddNumber(row, Rect::Grow(RIDE_COLUMNS[column].share)); };
  // As in BuildGameRow, the braces fix the order in which the cells are created, and with it their
  // order in the row.
  row.Add<PhysicalTaskDetailItem>(
      PhysicalTaskDetailItem::Widgets{cell(0), cell(1), cell(2), cell(3), cell(4), AddPassMark(row)});
  return row;
}

Node& AddRideList(Node& parent) {
  Node& titles = kit::Row(parent, {.gap = CELLS.gap, .padding = {10, 10, 14, 0}});
  for (const RideColumn& column : RIDE_COLUMNS) AddColumnTitle(titles, column.titleKey, Rect::Grow(column.share));
  AddColumnTitle(titles, "Hub_Passed", Rect::Sized(MARK_WIDTH, 0));
  return kit::Column(parent, {.gap = ROW_GAP, .stretch = true});
}

Node& BuildSessionButton(Node& holder) {
  Button& button = kit::Tile(holder, "Session", Rect::Sized(0, theme::TOUCH_SIZE), {TINT, theme::BUTTON_RADIUS});
  Node& row = button.node();
  row.Add<Row>(CELLS);
  // The mark is created before the two texts although it comes last in Widgets, so the parts are
  // built in separate statements instead of inside the braces.
  Node& chosen = ChosenMark(row);
  Label& number =
      kit::Plain(row, {}, {.color = theme::PRIMARY, .bold = true, .rect = Rect::Sized(48, 0), .oneLine = true});
  Label& date =
      kit::Plain(row, {}, {.size = theme::CAPTION_SIZE, .align = anchor::LEFT, .rect = Rect::Grow(), .oneLine = true});
  row.Add<SessionHistoryButton>(SessionHistoryButton::Widgets{button, number, date, chosen});
  return row;
}

Node& BuildScheduleItem(Node& holder) {
  Node& row = AddListRow(holder, "Scheduled", theme::TOUCH_SIZE);
  // Replaces the CELLS options that AddListRow has just given the row.
  row.Get<Row>()->options = {.gap = theme::GAP, .padding = {theme::MARGIN, 0}};
  Label& number = AddNumber(row, Rect::Sized(48, 0));
  number.color = theme::PRIMARY;
  Label& date = kit::Plain(row, {}, {.align = anchor::LEFT, .rect = Rect::Grow()});
  Label& status = kit::Plain(row, {}, {.size = theme::CAPTION_SIZE, .color = theme::SECOND_TEXT});
  // Gives the parent of the badge's own node, so that switching it takes the badge as a whole. The
  // row gets its icons in the order of the entries below: bicycle, lock, check.
  const auto icon = [&](const char* name, Color color) -> Node& {
    return *kit::Badge(row, name, color, Rect::Sized(44, 44)).node().parent();
  };
  // Has to be added before TrainingItemUI, which receives a reference to it.
  auto& statusUI = row.Add<TrainingStatusUI>(TrainingStatusUI::Widgets{status, icon("directions_bike", theme::ACCENT),
                                                                       icon("lock", theme::SECOND_TEXT),
                                                                       icon("check", theme::POSITIVE)});
  row.Add<TrainingItemUI>(TrainingItemUI::Widgets{number, date, statusUI});
  return row;
}

// Puts the list and two remarks into the card. SessionDetailsDisplay shows at most one remark at a
// time: the first when no game is done, the second when some are done and others remain. Only the
// column of rows is handed over, so the titles above it stay visible when that column is hidden.
SessionDetailsDisplay& AddSessionDetails(Node& card, Label& date) {
  Node& games = AddGameList(card);
  const auto remark = [&](const char* key) -> Node& { return kit::Caption(card, key, {.rect = Rect::Grow()}).node(); };
  return card.Add<SessionDetailsDisplay>(
      SessionDetailsDisplay::Widgets{date, games, remark("Hub_SessionWithoutGames"), remark("Hub_SessionUnfinished")});
}

// The three displays are components of the same card and show one session together. The column
// keeps plain pointers to them, so they must live as long as SessionComparisonUI.
SessionComparisonUI::SessionColumn AddComparisonColumn(Node& cards, int index) {
  Node& card = PageCard(cards);
  card.name = fmt::format("Column{}", index);
  Node& header = kit::Row(card);
  Dropdown& dropdown = kit::Dropdown(header, "SessionChoice", Rect::Grow());
  auto& score = card.Add<TaskScoreUI>(AddFigure(header, MEDAL, "Hub_Passed", Rect::Sized(172, 0)).value);
  // Games and rides share one scroll area and therefore move together.
  Node& lists = kit::Scroll(card, Rect::Grow(), ROW_GAP).content();
  auto& games = card.Add<CognitiveSummaryDisplay>(AddGameList(lists));
  auto& rides = card.Add<PhysicalSummaryDisplay>(AddRideList(lists));
  return {dropdown, {&games, &rides, &score}};
}

}  // namespace

void AddHistoryPools(Node& root) {
  ObjectPoolHandler& pools = ObjectPoolHandler::Of(root);
  // The game rows serve both the history page and the comparison columns. Each type here must
  // match the one that a PooledList is constructed with, because the list asks its rows for the
  // component that this builder adds.
  pools.AddPool({PoolType::CognitiveTaskItem, BuildGameRow, GAMES_PER_SESSION});
  pools.AddPool({PoolType::PhysicalTaskItem, BuildRideRow, GAMES_PER_SESSION});
  pools.AddPool({PoolType::TrainingItem, BuildScheduleItem, 1});
  pools.AddPool({PoolType::SessionHistoryButton, BuildSessionButton, 1});
}

void BuildHistoryPage(Node& page) {
  Node& cards = CardRow(page);
  Node& list = kit::Card(cards, {.width = 290, .padding = {16, 6, 18, 14}, .gap = 8});
  kit::Heading(list, "Hub_Sessions", {.oneLine = true});
  Node& buttons = kit::Scroll(list).content();

  Node& card = PageCard(cards);
  Node& header = kit::Row(card);
  Label& title = kit::Plain(header, {}, {.size = 34, .bold = true, .align = anchor::LEFT, .rect = Rect::Grow()});
  title.node().name = "SessionTitle";
  Label& date = kit::Plain(header, {}, {.size = theme::CAPTION_SIZE, .color = theme::SECOND_TEXT});
  Node& halves = kit::Row(card, {.gap = theme::MARGIN, .stretch = true}, Rect::Grow());
  Node& figures = kit::Column(halves, {.stretch = true}, Rect::Sized(300, 0));
  Node& games =
      kit::Column(halves, {.gap = ROW_GAP + 4, .padding = {0, 8}, .align = anchor::TOP, .stretch = true}, Rect::Grow());

  // Adds a figure to the left column at the moment it is called, so the order of calls is the
  // order of the figures.
  const auto figure = [&](const char* picture, const char* key) -> Label& {
    return AddFigure(figures, picture, key).value;
  };
  // Kept as a whole because HistoryUI needs the root too, to hide the story score when it is 0.
  // Being created first, it stands above the other figures.
  const Figure story = AddFigure(figures, "training/place_home", "Hub_StoryScore");
  // Designated initializers follow the declaration order of HistoryUI::Widgets and are evaluated
  // in it. That struct therefore sets the order of the figures on screen, from games passed down
  // to blood oxygen.
  page.Add<HistoryUI>(HistoryUI::Widgets{.content = cards,
                                         .noSessionsUI = EmptyPage(page, "Hub_NoHistory", "Hub_NoHistoryHint"),
                                         .sessionButtonsParent = buttons,
                                         .sessionNumUI = title,
                                         .dialogueScoreRow = story.root,
                                         .dialogueScoreUI = story.value,
                                         .taskScoreUI = figure(MEDAL, "Hub_Passed"),
                                         .gameScoreUI = figure(TROPHY, "Hub_GameScore"),
                                         .attentionUI = figure(BRAIN, "Hub_Attention"),
                                         .cyclingScoreUI = figure(BICYCLE, "Hub_CyclingScore"),
                                         .cadenceUI = figure(PEDAL, "Hub_PedalRate"),
                                         .heartRateUI = figure(HEART, "Hub_HeartRate"),
                                         .spo2UI = figure(OXYGEN, "Hub_BloodOxygen"),
                                         .details = AddSessionDetails(games, date)});
}

void BuildComparisonPage(Node& page) {
  Node& cards = CardRow(page);
  std::vector<SessionComparisonUI::SessionColumn> columns;
  // The index only names the card, as in Column0 and Column1. Which session a column starts with
  // is settled in SessionComparisonUI::OnEnable.
  for (int index = 0; index < COMPARED_SESSIONS; ++index) columns.push_back(AddComparisonColumn(cards, index));
  page.Add<SessionComparisonUI>(SessionComparisonUI::Widgets{
      cards, EmptyPage(page, "Hub_TooFewSessions", "Hub_TooFewSessionsHint"), std::move(columns)});
}

void BuildSchedulePage(Node& page, const Action& startTraining) {
  Node& card = PageCard(page, {.anchorMin = anchor::BOTTOM, .anchorMax = anchor::TOP, .size = {760, 0}});
  kit::Heading(card, "Hub_Schedule");
  ScrollView& list = kit::Scroll(card, Rect::Grow(), 8);
  // Both buttons run the same action and differ only in their text. They are created inside the
  // braces below, so the start button comes before the continue button, and the finished text
  // follows.
  const auto startButton = [&](const char* key) -> Node& {
    return kit::PrimaryButton(card, key, {.icon = "directions_bike", .color = theme::ACCENT})
        .OnClick(startTraining)
        .node();
  };
  page.Add<TrainingUI>(
      TrainingUI::Widgets{list, startButton("Hub_StartTraining"), startButton("Hub_ContinueTraining"),
                          kit::Body(card, "Hub_ScheduleFinished", {.color = theme::POSITIVE, .bold = true}).node(),
                          EmptyPage(page, "Hub_NoSchedule", "Hub_NoScheduleHint")});
}
