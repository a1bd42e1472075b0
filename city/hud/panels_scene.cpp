/*
 * Builds the panels of a ride from kit widgets and joins them to what drives them. For the task
 * list and the arrival prompt the widgets are made first and then handed by reference to a
 * component that fills and animates them. The arrival prompt also gives the camera its scene
 * button and its cover, so that the camera can finish the entry which the card's button begins.
 * The demo panel has no component of its own: its tiles set the session's task and load the scene
 * themselves.
 */
#include "city/hud/panels_scene.h"

#include "city/bicycle/bicycle_camera.h"
#include "foundation/kit/kit.h"
#include "foundation/scenes/load_scene_button.h"
#include "foundation/scenes/scene_loader.h"
#include "training/session/session_manager.h"

namespace {

// Returned inactive, because the banners of all games fill the same holder and
// TaskListUI::ShowPlace activates one at a time.
Node& AddBanner(Node& holder, LocationID location) {
  Node& banner = kit::Column(holder, {.gap = 10}, Rect::Fill());
  banner.name = LocationName(location);
  banner.SetActive(false);
  kit::Title(banner, PlaceNameKey(location), {.size = 48, .oneLine = true});
  Node& skill = kit::Pill(banner, {}, theme::SOFT);
  kit::Picture(skill, CategoryPicture(CategoryOf(location)), Rect::Sized(48, 48));
  kit::Body(skill, CategoryName(CategoryOf(location)), {.oneLine = true});
  return banner;
}

// A game takes its place and its level from the session's current task.
void PlayInDemo(LocationID location) {
  // A second tap while a switch is under way must not change the session's task again, since a
  // scene is already being loaded for the first.
  if (SceneLoader::instance->IsSwitching()) return;
  SessionManager& session = *SessionManager::instance;
  // The place that is already the current task goes straight to loading and leaves the session as
  // it is. For another place the next destination is set before the current task is completed, and
  // both come before the load, as the game reads its place from the session.
  if (!session.IsCurrentTaskLocation(location)) {
    session.SetNextDestination(static_cast<int>(location));
    session.CompleteCurrentTask();
  }
  SceneLoader::instance->LoadScene(SceneOf(location), SCENE::CurrentScene, true);
}

void AddDemoTile(Node& grid, LocationID location) {
  Button& tile = kit::Tile(grid, std::string(LocationName(location)), {},
                           {WHITE, theme::BUTTON_RADIUS, 2, theme::LINE, theme::BUTTON_LIP});
  tile.node().Add<Column>(StackOptions{.gap = 2, .padding = {6, 6, 8, 8}, .stretch = true});
  kit::Picture(tile.node(), PlacePicture(location), Rect::Sized(76, 76));
  kit::Caption(tile.node(), PlaceNameKey(location), {.color = theme::TEXT, .rect = Rect::Grow()}).lineHeight = 1.1f;
  // The location is captured by value because the handler runs long after this function has
  // returned.
  tile.OnClick([location] { PlayInDemo(location); });
}

// Low enough for the card to stand clear of the ride's figures along the top, and of the controls in the corners.
constexpr float JOURNEY_PICTURE = 196, JOURNEY_MARK = 92;

}  // namespace

TaskListUI& AddTaskList(Node& layer, Bicycle& bicycle) {
  Node& root = kit::Veil(layer, "TaskList");
  Node& card = kit::Card(root, {.width = 680, .gap = 14});
  kit::Heading(card, "Ride_NextStop", {.color = theme::PRIMARY});
  Image& destination = kit::Picture(card, {}, Rect::Sized(JOURNEY_PICTURE, JOURNEY_PICTURE));
  // The mark hangs under the picture, and the node kept here is the parent of the mark's own node,
  // so the opacity group added below fades whatever surrounds the mark along with it.
  Node& checkMark = *kit::Mark(destination.node(), true, Rect::At(anchor::BOTTOM_RIGHT, {14, -4}, Vec2(JOURNEY_MARK)))
                         .node()
                         .parent();
  Node& holder = card.AddChild("Banner", Rect::Sized(0, 146));
  std::vector<Node*> banners;
  // The order matters: TaskListUI uses a location's value as the index into this vector, so value
  // 0 must be pushed first and no value may be skipped.
  for (int value = 0; value < GAME_LOCATION_COUNT; ++value) banners.push_back(&AddBanner(holder, LocationID{value}));
  Button& ok = kit::PrimaryButton(card.AddChild("Footer", Rect::Sized(0, theme::CONTROL_HEIGHT)), "OK",
                                  {.rect = Rect::Sized(280, theme::CONTROL_HEIGHT)});

  // The panel and its tick start at opacity 0, and TaskListUI::Present fades them in. The picture
  // and the banner holder have groups of their own so that they can dim while the panel stays
  // opaque.
  auto& list = root.Add<TaskListUI>(
      TaskListUI::Widgets{root.Add<OpacityGroup>(0), ok.node(), destination, destination.node().Add<OpacityGroup>(),
                          checkMark.Add<OpacityGroup>(0), holder.Add<OpacityGroup>(), std::move(banners)},
      bicycle);
  ok.OnClick(list, &TaskListUI::ClickOK);
  return list;
}

LocationPromptUI& AddLocationPrompt(Node& layer, BicycleCamera& camera) {
  Node& card = kit::Card(layer, {.rect = Rect::At(anchor::BOTTOM, {0, theme::MARGIN}), .padding = {28, 14}});
  card.name = "LocationPrompt";
  card.rect.maxWidth = 1200;
  card.SetActive(false);
  card.Add<kit::PopIn>();
  Node& row = kit::Row(card, {.gap = theme::MARGIN});
  Image& emblem = kit::Picture(row, {}, Rect::Sized(84, 84));
  Label& message = kit::Plain(row, {}, {.size = 34, .bold = true, .align = anchor::LEFT});
  Button& enter = kit::PrimaryButton(row, "Ride_Enter", {.icon = "meeting_room", .rect = {.minSize = {260, 0}}});
  // Both captures refer to objects that live outside this function, the card's node and the
  // camera, so the handler stays usable after the return for as long as those two exist. The card
  // goes away before the flight starts.
  enter.OnClick(camera, [&] {
    card.SetActive(false);
    camera.AnimateCameraEnter();
  });

  // The camera, not a tap, makes this one switch scenes, so it is never shown.
  Node& door = card.AddChild("Door");
  door.SetActive(false);
  camera.loadSceneButton = door.Add<LoadSceneButton>(SCENE::TamselCenter);
  // The cover is both inactive and at opacity 0, so showing it takes two steps: activating the
  // node and raising the group's alpha.
  Node& cover = kit::Veil(layer, "Fade", theme::BACKGROUND);
  cover.SetActive(false);
  camera.myCanvasGroup = cover.Add<OpacityGroup>(0);
  return card.Add<LocationPromptUI>(LocationPromptUI::Widgets{message, emblem, *camera.loadSceneButton});
}

Node& AddSessionFinishedPrompt(Node& layer) {
  const auto [root, card] = kit::Dialog(layer, "SessionFinished");
  kit::Picture(card, "training/trophy", Rect::Sized(180, 180));
  kit::Heading(card, "Ride_SessionFinished");
  kit::PrimaryButton(card, "Game_BackToCentre", {.icon = "home"}).node().Add<LoadSceneButton>(SCENE::TamselCenter);
  return root;
}

Node& AddDemoDestinations(Node& layer) {
  const auto [root, card] =
      kit::Dialog(layer, "DemoDestinations", {.width = 1220, .padding = theme::MARGIN, .gap = 14});
  Node& header = kit::Row(card);
  kit::Title(header, "Ride_DemoTitle", {.size = 36, .align = anchor::LEFT, .rect = Rect::Grow(), .oneLine = true});
  AddExitDemoButton(header);

  // Both grids share the column count and the gap, which keeps the headings in line with the
  // columns of tiles. The tiles are added by location value, so that order decides which heading a
  // game comes under.
  Node& skills = kit::Grid(card, {.cell = {0, 60}, .gap = Vec2(12), .columns = CATEGORY_COUNT});
  for (Category category : ALL_CATEGORIES)
    kit::Caption(skills, CategoryName(category), {.color = theme::PRIMARY, .bold = true}).lineHeight = 1.1f;
  Node& games = kit::Grid(card, {.cell = {0, 156}, .gap = Vec2(12), .columns = CATEGORY_COUNT});
  for (int value = 0; value < GAME_LOCATION_COUNT; ++value) AddDemoTile(games, LocationID{value});
  return root;
}

Button& AddExitDemoButton(Node& parent) {
  Button& exit = kit::SecondaryButton(parent, "Game_ExitDemo", {.icon = "exit_to_app"});
  exit.node().Add<LoadSceneButton>(SCENE::Login);
  return exit;
}
