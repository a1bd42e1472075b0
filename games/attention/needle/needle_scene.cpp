/*
 * Builds the whole scene from the one row of `PLACES` that the location picks. Places are given in
 * the backdrop's drawing and pass through `InWorld` and `OnTable` to become world units and then
 * table units. The pictures hang on the camera's node and zoom with it, while the card and the
 * button hang on the stage and keep their size. The game component comes last, since it takes
 * references to the nodes made before it.
 */
#include "games/attention/needle/needle_scene.h"

#include "foundation/kit/kit.h"
#include "games/attention/needle/needle_activity.h"
#include "training/activity/activity_scene.h"

using namespace NeedleThreading;

namespace {

using Game = BrainTrainingActivity_TailorShop;

// In the backdrop's drawing (1280 x 800, y down).
struct ViewBox {
  // The top left corner, seen from the drawing's origin. It is negative where a picture reaches
  // left of that origin or above it.
  Vec2 corner, size;
};

struct Place {
  // Begins the names of its pictures, and ends the keys of its texts.
  std::string_view stem, keyEnding;
  const char *threadName, *threadPicture;
  float threadLength;
  ViewBox target;
  // The part of the target that the thread passes behind.
  std::optional<ViewBox> targetFront;
};

// `SetOf` gives the index, so the order of the rows matters. A row without a last box has no front
// part to draw over its thread.
constexpr Place PLACES[] = {
    {"tailor", "C1", "Thread", "thread", 1250, {{490, 356}, {210, 430}}, {{{588, 356}, {44, 150}}}},
    {"barbecue", "C2", "Stick", "stick", 1350, {{500, 380}, {190, 410}}, {{{556, 380}, {80, 114}}}},
    {"post_office", "C3", "Stamp", "stamp", 1180, {{196, 360}, {470, 330}}, {}},
};

constexpr int INSTRUCTION_PAGES = 3;
// The drawing's length of a world unit, and its place of the world's origin.
constexpr float DRAWN_UNIT = 80;
// The eye at (590, 437) is thus at (248 / 80, -85 / 80) = (3.1, -1.0625) in the world.
constexpr Vec2 DRAWN_ORIGIN{342, 352};
constexpr Vec2 MIDDLE{640, 400}, EYE{590, 437}, THREAD_HOME{830, 437}, CLOSE_UP{690, 420};
// Half heights in world units: 5 * 80 = 400 drawn units, so the wide view takes in all 800 of the
// drawing's height, and the close one 480.
constexpr float WIDE_SIZE = 5, CLOSE_SIZE = 3;

// The drawing's y runs down and the world's runs up, hence the swapped subtraction.
Vec2 InWorld(Vec2 drawn) { return Vec2(drawn.x - DRAWN_ORIGIN.x, DRAWN_ORIGIN.y - drawn.y) / DRAWN_UNIT; }
Vec2 OnTable(Vec2 drawn) { return InWorld(drawn) * TableCamera::UNIT; }

// Gives "needle/tailor_target" for the tailor's target, for example, while `TextKey` gives
// "Needle_Title_C1" for its title.
std::string Art(const Place& place, std::string_view part) { return fmt::format("needle/{}_{}", place.stem, part); }
std::string TextKey(const Place& place, std::string_view text) {
  return fmt::format("Needle_{}_{}", text, place.keyEnding);
}

// The drawing's origin is its pivot, and is put at `position`.
Node& AddDrawing(Node& parent, std::string picture, const ViewBox& box, Vec2 position = OnTable({})) {
  // The pivot is the origin's place as a share of the box, and may lie outside it. The tailor's
  // target gets (-2.33, 1.83), so putting the pivot at the drawing's origin brings the picture to
  // where it was drawn.
  const Vec2 share = -box.corner / box.size;
  const Rect rect{
      .pivot = {share.x, 1 - share.y}, .position = position, .size = box.size * TableCamera::UNIT / DRAWN_UNIT};
  return kit::Picture(parent, std::move(picture), rect).node();
}

Node& AddThread(Node& table, const Place& place) {
  // The holder stands at the middle, and the thread's heights are measured from there. Its home is
  // 37 drawn units lower, at -0.4625 world units, about halfway between `MIN_HEIGHT` and
  // `MAX_HEIGHT`. Moving the holder alone would put `IsHit` out of line with the picture.
  Node& holder = table.AddChild("ThreadHolder", Rect::Centered(OnTable(MIDDLE)));
  Node& thread = AddDrawing(holder, Art(place, place.threadPicture), {{-6, -70}, {place.threadLength, 190}},
                            OnTable(THREAD_HOME) - OnTable(MIDDLE));
  thread.name = place.threadName;
  return thread;
}

ThreadingButton& AddButton(Node& stage, const Place& place) {
  Button& button = kit::Tile(stage, "ThreadButton", Rect::At(anchor::BOTTOM_RIGHT, {-32, 24}, {190, 190}), {CLEAR});
  button.disabledAlpha = 0.8f;
  // The face is a child of the button, so the throb leaves the button's own rectangle alone. The
  // four pictures must keep the order of `ThreadingButton::Sprite`, which indexes them.
  return button.node().Add<ThreadingButton>(button, kit::Picture(button.node(), {}, Rect::Fill()),
                                            std::array<std::string, 4>{"needle/tick_badge", "needle/cross_badge",
                                                                       Art(place, "ready"), Art(place, "waiting")});
}

GameScene SceneOf(LocationID location, const Place& place) {
  GameScene scene{
      .location = location, .texts = {"needle"}, .titleKey = TextKey(place, "Title"), .bannerPosition = {0, 220}};
  // Pages count from 1, as in "needle/tailor_how_to_1" and "Needle_HowTo1_C1".
  for (int page = 1; page <= INSTRUCTION_PAGES; ++page)
    scene.instructions.push_back(
        {Art(place, fmt::format("how_to_{}", page)), TextKey(place, fmt::format("HowTo{}", page))});
  return scene;
}

}  // namespace

void BuildNeedleScene(Node& root, LocationID location) {
  auto levels = LoadLevels();
  // Without levels there is no game to build, so the error's scene takes the place of everything
  // below.
  if (!levels) return BuildBrokenGameScene(root, levels.error());
  const Place& place = PLACES[SetOf(location)];
  const ActivityFrame frame = BuildActivityFrame(root, SceneOf(location, place));

  const TableCamera::View wide{WIDE_SIZE, InWorld(MIDDLE)}, close{CLOSE_SIZE, InWorld(CLOSE_UP)};
  auto& camera = AddNode<TableCamera>(frame.scenery, "Table", {}, wide);
  Node& table = camera.node();
  // Reaches 300 drawn units past each side and 80 past the top and bottom.
  AddDrawing(table, Art(place, "backdrop"), {{-300, -80}, {1880, 960}});
  AddDrawing(table, Art(place, "target"), place.target);
  AddDrawing(table, "needle/guide", {{630, 380}, {190, 114}});
  Node& thread = AddThread(table, place);
  // Added after the thread so as to cover it. The target itself is added before, and lies behind.
  if (place.targetFront) AddDrawing(table, Art(place, "target_front"), *place.targetFront);
  Node& magnifier = AddDrawing(table, "needle/magnifier", {{-250, -130}, {380, 380}}, OnTable({330, 560}));
  // A child of the table, so it follows the zoom.
  Node& remarkArea = table.AddChild("RemarkArea", Rect::Centered(OnTable({470, 400})));

  Node& card = kit::Card(frame.stage, {.width = 780, .rect = Rect::At(anchor::BOTTOM, {0, 20}), .padding = {24, 16}});
  Label& instruction = kit::Plain(card, {}, {.bold = true});
  ThreadingButton& button = AddButton(frame.stage, place);

  auto& game = root.Add<Game>(frame.parts,
                              Game::Widgets{camera,
                                            {wide, close},
                                            thread,
                                            InWorld(EYE),
                                            InWorld(EYE),
                                            magnifier,
                                            remarkArea,
                                            button,
                                            instruction,
                                            card,
                                            TextKey(place, "Focused"),
                                            "Needle_Unfocused"},
                              std::move(*levels));
  // The moment that counts is the finger's coming down. The click is for the keys.
  Button& control = button.node().Get<Button>()->OnClick(game, &Game::ThreadNeedle);
  control.e_OnPointerDown.Add(game, [&game](const Pointer&) { game.ThreadNeedle(); });
}
