/*
 * Builds the home page for a signed-in user and the simpler one for the demo, which share the
 * invitation with its start button. For the signed-in page, the helpers create goals, category
 * buttons and figures and return the widgets whose contents change. BuildHomePage gathers these
 * into one DashboardPanel, which fills them from the session history. The demo page shows the
 * categories as plain pictures and gets no such panel.
 */
#include "foundation/text/text_manager.h"
#include "training/hub/dashboard/dashboard_panel.h"
#include "training/hub/dashboard/dashboard_scene.h"
#include "training/hub/hub_kit.h"
#include "training/hub/hub_pages.h"

namespace {

using namespace hub_kit;

constexpr float INVITATION_WIDTH = 400, START_HEIGHT = 100;
constexpr float RING_SIZE = 104, EMBLEM_SIZE = 76;

DashboardPanel::Goal AddGoal(Node& parent, const char* name, const char* picture, Color color) {
  Node& row = kit::Row(parent, {.gap = theme::GAP, .align = anchor::LEFT}, Rect::Sized(0, RING_SIZE));
  Node& dial = row.AddChild("Dial", Rect::Sized(RING_SIZE, RING_SIZE));
  const auto addRing = [&](Color ringColor) -> Image& {
    Image& ring = kit::Panel(dial, {.color = ringColor, .border = 12});
    ring.fill = Image::Fill::Radial;
    return ring;
  };
  // Two rings lie in the same dial: a pale one that stays full as the track, and the coloured one
  // that is returned. ShowGoal changes the fill of the second only, so their order matters.
  addRing(theme::CARD.Mixed(color, 0.16f));
  Image& ring = addRing(color);
  kit::Picture(dial, picture, Rect::Sized(58, 58));
  // Takes the parent of the node that Mark returns, so that hiding the goal's mark hides the whole
  // badge and not just its inner part.
  Node& reached = *kit::Mark(dial, true, Rect::At(anchor::BOTTOM_RIGHT, {4, -4}, {38, 38})).node().parent();

  Label& text =
      kit::Plain(row, {}, {.size = 28, .bold = true, .align = anchor::LEFT, .rect = Rect::Grow(1, {0, RING_SIZE})});
  text.node().name = name;
  text.lineHeight = 1.2f;
  return {text, ring, reached};
}

// Pale until the category is played today, and ticked once it is passed.
DashboardPanel::CognitionSet AddCategory(Node& grid, Category category, const HomeActions& actions) {
  Button& button = kit::Tile(grid, CategoryName(category), {}, {.color = CLEAR});
  // Copies the callback, because actions is only a reference and the button can be clicked long
  // after the page is built.
  button.OnClick([show = actions.showCategory, category] { show(category); });
  const Rect emblem = Rect::Sized(EMBLEM_SIZE, EMBLEM_SIZE);
  // This faint picture is always there. The full one lies in the same button and is switched on
  // when the category is played, which makes the emblem seem to light up.
  kit::Picture(button.node(), CategoryPicture(category), emblem).color = WHITE.WithAlpha(0.25f);
  Node& played = kit::Picture(button.node(), CategoryPicture(category), emblem).node();
  played.name = "Played";
  // The badge has to stay a direct child of the played picture: DashboardPanel reaches that
  // picture as the badge's parent. A node put between them would be switched in its place.
  Node& passed = *kit::Mark(played, true, Rect::At(anchor::BOTTOM_RIGHT, {10, -4}, {36, 36})).node().parent();
  passed.name = "Passed";
  return {category, passed};
}

std::string TodaysDate() {
  const DateTime today = Time::LocalNow();
  return TextManager::GetLocalizedDate(today.day, today.month, today.year);
}

// Gives the row that holds the card's two halves.
Node& AddTodayCard(Node& parent) {
  Node& card = PageCard(parent, Rect::Grow(), 8);
  card.name = "Today";
  Node& header = kit::Row(card);
  kit::Heading(header, "Hub_Today", {.align = anchor::LEFT, .rect = Rect::Grow()});
  // Passes the function and not its result, so that the date can be worked out again while the
  // page is open.
  kit::Live(header, TodaysDate, {.size = theme::CAPTION_SIZE, .color = theme::SECOND_TEXT});
  return kit::Row(card, {.gap = theme::GAP, .stretch = true}, Rect::Grow());
}

Node& AddHalf(Node& halves) {
  Node& half =
      kit::Column(halves, {.gap = 10, .padding = {20, 16}, .align = anchor::TOP, .stretch = true}, Rect::Grow());
  half.Add<Image>(PanelStyle{.color = TINT, .radius = theme::BUTTON_RADIUS});
  return half;
}

Node& AddTotalsCard(Node& parent) {
  Node& card = kit::Card(parent, {.rect = Rect::Sized(0, 104), .padding = {24, 4}});
  Node& row = kit::Row(card, {.gap = 12});
  // The heading has a fixed width, and the figures added to the row afterwards share what is left.
  kit::Body(row, "Hub_AllTime",
            {.color = theme::PRIMARY, .bold = true, .align = anchor::LEFT, .rect = Rect::Sized(112, 90)});
  return row;
}

// Two townspeople with a speech bubble, over the button that starts the training.
Node& BuildInvitation(Node& parent, const char* speechKey, const char* buttonKey, Action start) {
  constexpr Vec2 FIGURE_SIZE{220, 286};
  // The figures' feet are at 100 - 30 = 70, which is 30 below the top edge of the button. The
  // button is added after them and covers that strip.
  constexpr float FIGURE_FOOT = START_HEIGHT - 30;
  Node& stage = parent.AddChild("Invitation", Rect::Sized(INVITATION_WIDTH, 0));
  kit::Picture(stage, "story/postman_happy", Rect::At(anchor::BOTTOM, {80, FIGURE_FOOT}, FIGURE_SIZE));
  kit::Picture(stage, "story/cook_talking", Rect::At(anchor::BOTTOM, {-80, FIGURE_FOOT}, FIGURE_SIZE));

  // Follows from the sizes above: 70 + 286 + 12 = 368, so the bubble keeps a gap of 12 over the
  // heads if a figure or the button changes in height.
  constexpr float BUBBLE_FOOT = FIGURE_FOOT + FIGURE_SIZE.y + 12;
  Node& bubble = kit::Card(
      stage, {.rect = Rect::At(anchor::BOTTOM, {0, BUBBLE_FOOT}, {INVITATION_WIDTH, 80}), .padding = {20, 4}});
  // A square turned by 45 degrees, with its middle 38 below that of the bubble. The bubble is 80
  // high, so the middle lies just inside the lower edge and about half the square sticks out as
  // the tail.
  Rect tail = Rect::Centered({-20, -38}, {26, 26}).Floating();
  tail.rotation = 45;
  kit::Panel(bubble, {.color = theme::CARD, .radius = 4}, tail);
  kit::Body(bubble, speechKey, {.bold = true, .rect = Rect::Grow()}).lineHeight = 1.15f;

  kit::PrimaryButton(stage, buttonKey,
                     {.icon = "directions_bike",
                      .rect = Rect::At(anchor::BOTTOM, {}, {INVITATION_WIDTH, START_HEIGHT}),
                      .color = theme::ACCENT,
                      .textSize = 34})
      .OnClick(std::move(start));
  return stage;
}

}  // namespace

void BuildHomePage(Node& page, const HomeActions& actions) {
  Node& column = kit::Column(page, {.gap = theme::GAP, .stretch = true}, Rect::Fill());
  Node& top = kit::Row(column, {.gap = theme::MARGIN, .stretch = true}, Rect::Grow());
  BuildInvitation(top, "Hub_Invitation", "Hub_StartTraining", actions.startTraining);
  Node& halves = AddTodayCard(top);

  Node& mind = AddHalf(halves);
  // The goals, the categories and the three figures of the day are built before the panel, because
  // its Widgets hold references that must be bound at once.
  const DashboardPanel::Goal games = AddGoal(mind, "GamesCompleted", BRAIN, theme::ACCENT);
  Node& grid = kit::Grid(mind, {.cell = {0, EMBLEM_SIZE}, .gap = {12, 12}, .columns = 3}, Rect::Grow());
  std::vector<DashboardPanel::CognitionSet> categories;
  for (const Category category : ALL_CATEGORIES) categories.push_back(AddCategory(grid, category, actions));
  Node& noGames = kit::Caption(mind, "Hub_NoGamesToday", {.size = SMALL_TEXT_SIZE, .oneLine = true}).node();

  Node& body = AddHalf(halves);
  const DashboardPanel::Goal minutes = AddGoal(body, "MinutesCycled", BICYCLE, theme::PRIMARY);
  const auto today = [&](const char* picture, const char* key) -> Label& {
    const Figure figure = AddFigure(body, picture, key);
    // Replaces the row layout that AddFigure has set, so that the three figures line up on the
    // left under the goal's dial.
    figure.root.Get<Row>()->options = {.gap = 42, .padding = {26, 0, 0, 0}, .align = anchor::LEFT};
    return figure.value;
  };
  Label& distance = today(ROUTE, "Hub_Distance");
  Label& pedalRate = today(PEDAL, "Hub_PedalRate");
  Label& heartRate = today(HEART, "Hub_HeartRate");

  Node& totals = AddTotalsCard(column);
  totals.name = "Totals";
  // The initialisers run in the order written, and the first five also add their figures to the
  // totals row. Their order is therefore the order on screen, and it must match the order of the
  // fields in Widgets as well.
  page.Add<DashboardPanel>(DashboardPanel::Widgets{
      .TotalGamePlayed = AddFigure(totals, TROPHY, "Hub_GamesPlayed", Rect::Grow(0.72f)).value,
      .OverallGameDuration = AddFigure(totals, BRAIN, "Hub_GameTime", Rect::Grow(1.12f)).value,
      .OverallCyclingDuration = AddFigure(totals, STOPWATCH, "Hub_CyclingTime", Rect::Grow(1.12f)).value,
      .OverAllDistanceTravelled = AddFigure(totals, ROUTE, "Hub_Distance").value,
      .OverallAveragePedalRate = AddFigure(totals, PEDAL, "Hub_PedalRate").value,
      .GamesCompleted = games,
      .MinutesCycled = minutes,
      .NoGamesPlayed = noGames,
      .DailyAveHeartRate = heartRate,
      .DailyAvePedalRate = pedalRate,
      .DailyDistanceTravelled = distance,
      .CategoryCompleted = std::move(categories)});
  // Gives HomeUI the opacity group of the category grid. The demo page has no such grid and adds
  // HomeUI without one.
  page.Add<HomeUI>(&grid.Add<OpacityGroup>());
}

void BuildDemoHomePage(Node& page, Action startDemo) {
  Node& row = kit::Row(page, {.gap = theme::MARGIN, .stretch = true}, Rect::Fill({0, 0, 110, 56}));
  BuildInvitation(row, "Hub_Invitation", "Hub_StartDemo", std::move(startDemo));
  Node& card = kit::Card(row, {.rect = Rect::Grow(), .padding = theme::MARGIN});
  kit::Body(card, "Hub_DemoHint");
  Node& games = kit::Grid(card, {.gap = {12, 12}, .columns = 3});
  // These tiles are columns with a picture and a name, not buttons, so the demo starts only from
  // the invitation.
  for (const Category category : ALL_CATEGORIES) {
    Node& game = kit::Column(games, {.gap = 4, .padding = {8, 8, 14, 0}, .align = anchor::TOP, .stretch = true});
    game.Add<Image>(PanelStyle{.color = TINT, .radius = theme::BUTTON_RADIUS});
    kit::Picture(game, CategoryPicture(category), Rect::Sized(96, 96));
    kit::Caption(game, CategoryName(category), {.color = theme::TEXT, .bold = true, .rect = Rect::Sized(0, 56)})
        .lineHeight = 1.1f;
  }
  page.Add<HomeUI>();
}
