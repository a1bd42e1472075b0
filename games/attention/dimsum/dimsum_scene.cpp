/*
 * Builds the eatery for one of its three places and hands the parts to the game activity. The row
 * of `PLACES` that belongs to the location supplies the picture names, text keys and dishes, while
 * the layout is shared. The belt, cooks, conveyor and curtain come first, then the pool of plates
 * and the card with the dish buttons, and the activity last, since it takes references to what was
 * built. From then on the scene only answers the activity's step event, by running the belt and
 * swinging the curtain.
 */
#include "games/attention/dimsum/dimsum_scene.h"

#include "foundation/kit/kit.h"
#include "games/attention/dimsum/dimsum_activity.h"
#include "platform/strings.h"
#include "training/activity/activity_scene.h"

using namespace DimsumEatery;

namespace {

using Game = BrainTrainingActivity_DimsumEatery;

// One row of the table below. The strings are pieces of names, which `Art`, `SceneOf` and
// `ThemeOf` put together.
struct Place {
  // Begins the names of its backdrop, plate, lid and instruction pictures.
  std::string_view stem;
  const char *label, *instruction;
  // Ends the keys of the texts that name what the game serves here and what covers it.
  std::string_view texts;
  // Picture names parted by single spaces, which `ThemeOf` splits.
  std::string_view dishes;
  // Where the second cook stands, on the backdrop.
  float chefX;
};

// `SetOf(location)` indexes this table, so the rows must stay in the order of the locations' sets.
constexpr Place PLACES[] = {
    {"breakfast", "Snacks", "Instructions_A_Snacks", "",
     "dumpling egg_tart fried_egg kaya_toast purple_bun rice_parcel siu_mai spring_rolls steamed_bun", 400},
    {"fruit", "Fruit", "Instructions_A_Fruits", "_Fruit",
     "apple banana coconut dragon_fruit grapes orange pear pineapple starfruit watermelon", 420},
    {"bakery", "Bread", "Instructions_A_Breads", "_Bakery",
     "baguette blueberry_pie chocolate_cake cookie croissant cupcake doughnut layer_cake loaf pandan_roll pretzel",
     420},
};

constexpr int CHEF_COUNT = 3, INSTRUCTION_PAGES = 3;
// On the backdrop.
constexpr float FIRST_PLACE_X = 90, FRONT_PLACE_X = 1140, PLATE_Y = 484, BELT_Y = 518;
// A plate's pictures are drawn this much larger than their size, and its node is then scaled down a little.
constexpr float PLATE_ART = 1.85f;
// The belt's slats repeat twice in each of its pictures.
constexpr Vec2 BELT_TILE{210, 126};
// The tiles are 15 * 210 = 3150 wide together. The belt itself shifts by less than 105, so the row
// has to reach past the visible stretch only by that much.
constexpr int BELT_TILES = 15;
constexpr float CURTAIN_SWING = 14;

std::string Art(std::string_view name) { return fmt::format("dimsum/{}", name); }
std::string Art(const Place& place, std::string_view part) { return fmt::format("dimsum/{}_{}", place.stem, part); }

// Scales the position along with the size, so the pictures keep their places relative to each
// other: a 180 wide plate becomes 333.
Rect OnPlate(Vec2 position, Vec2 size) { return Rect::Centered(position * PLATE_ART, size * PLATE_ART); }

// The overlay is a child that fills the dish picture, so it follows the dish's place and size.
// Both pictures start without a name and get one from `DishView::Show`.
DishView AddDish(Node& parent, const Rect& rect) {
  Image& dish = kit::Picture(parent, {}, rect);
  return {dish, kit::Picture(dish.node(), {}, Rect::Fill())};
}

// The children are added from back to front: glow, plate, dish, lid, question mark. Moving one of
// these lines changes what covers what.
Node& BuildPlate(Node& holder, const Place& place) {
  Node& plate = holder.AddChild("Plate");
  Node& glow = kit::Picture(plate, Art("glow"), OnPlate({0, -46}, {220, 80})).node();
  kit::Picture(plate, Art(place, "plate"), OnPlate({0, 10}, {180, 180}));
  const DishView dish = AddDish(plate, OnPlate({0, 22}, {108, 108}));
  // The lid has a node and opacity group of its own, because `HideDimsum` moves it and fades it
  // against the dish.
  auto& lid = AddNode<OpacityGroup>(plate, "Lid", {});
  kit::Picture(lid.node(), Art(place, "lid"), OnPlate({0, 10}, {180, 180}));
  Node& question = kit::Picture(plate, Art("question_mark"), OnPlate({0, 122}, {90, 100})).node();
  question.Add<kit::PopIn>();
  plate.Add<DimsumPlate>(DimsumPlate::Widgets{dish, dish.dimsumImg.node().Add<OpacityGroup>(), lid, glow, question});
  return plate;
}

DimsumPath ConveyorPath() {
  constexpr float SAG = 8;
  const auto point = [](float share, float drop) {
    return BackdropToBoard({glm::mix(FIRST_PLACE_X, FRONT_PLACE_X, share), PLATE_Y + drop});
  };
  // With the inner points at thirds, x grows evenly with the path's percentage: on the backdrop,
  // 0.2 lies at 90 + 0.2 * 1050 = 300. The drop only bends the line, by 0.75 * 8 = 6 at the
  // middle.
  return {{point(0, 0), point(1 / 3.f, SAG), point(2 / 3.f, SAG), point(1, 0)}};
}

Node& AddBelt(Node& scenery) {
  Node& belt = kit::Row(scenery, {}, Rect::Centered(BackdropToBoard({640, BELT_Y})));
  for (int i = 0; i < BELT_TILES; ++i) kit::Picture(belt, Art("belt"), Rect::Centered({}, BELT_TILE));
  return belt;
}

// The plates come out between the opening and the curtain, which this gives.
Node& AddKitchenHatch(const ActivityFrame& frame) {
  constexpr Color OPENING = Color::Hex(0x3B2417), WOOD = Color::Hex(0x6B3F22);
  const auto hanging = [](float top, Vec2 size) {
    // Hung by the top edge, so that turning the curtain swings its lower end.
    return Rect{.pivot = anchor::TOP, .position = BackdropToBoard({FIRST_PLACE_X - 4, top}), .size = size};
  };
  kit::Panel(frame.scenery, {OPENING, 14, 16, WOOD}, hanging(288, {264, 284}));
  return kit::Picture(frame.board, Art("curtain"), hanging(300, {240, 330})).node();
}

// The belt runs with the plates, and the kitchen's curtain swings as one passes under it.
void AnimateStep(Node& belt, Node& curtain, Seconds duration) {
  // Each step starts from where the last one left the belt. The distance is 1050 / 5 * 1.5 = 315.
  const float from = belt.rect.position.x, distance = (FRONT_PLACE_X - FIRST_PLACE_X) / (MAX_DIMSUMPLATES - 1) * 1.5f;
  Tween::Value(belt, 0, 1, duration, [&belt, &curtain, from, distance](float t) {
    // Half a tile, 105, brings the slats back to the same look, so the wrap does not show. A step
    // of 315 is three such lengths and ends where it began.
    belt.rect.position.x = std::fmod(from + distance * t, BELT_TILE.x / 2);
    // The sine runs from 0 through 1 at half time and back to 0, so the curtain hangs straight
    // again when the step ends.
    curtain.rect.rotation = CURTAIN_SWING * std::sin(glm::radians(180 * t));
  }).SetClock(TimeBase::Play);
}

std::vector<Node*> AddChefs(Node& board, const Place& place) {
  std::vector<Node*> chefs;
  for (int i = 0; i < CHEF_COUNT; ++i) {
    // All the cooks' pictures share this one spot. The activity gets them as a list, in the order
    // of their numbers.
    const Rect rect{.pivot = anchor::BOTTOM, .position = BackdropToBoard({place.chefX, 450}), .size = {297, 351}};
    chefs.push_back(&kit::Picture(board, Art(fmt::format("chef_{}", i)), rect).node());
  }
  return chefs;
}

std::vector<DimsumSelector*> AddSelectors(Node& row) {
  std::vector<DimsumSelector*> selectors;
  // Makes as many buttons as the largest menu can need. A level may use as few as two kinds.
  for (int i = 0; i < MAX_DIMSUM_TYPES; ++i) {
    Button& button = kit::Tile(row, "Dish", Rect::Sized(156, 122));
    // Added before the dish so that it lies behind it, and transparent until `Highlight` is
    // called.
    Node& highlight = kit::Panel(button.node(), {theme::HIGHLIGHT, theme::BUTTON_RADIUS}).node();
    auto& selector = button.node().Add<DimsumSelector>(AddDish(button.node(), Rect::Centered({0, 6}, {120, 120})),
                                                       highlight.Add<OpacityGroup>(0));
    // `Tap` looks for the activity only when it runs, so the buttons can be built before the
    // activity exists.
    button.OnClick(selector, &DimsumSelector::Tap);
    selectors.push_back(&selector);
  }
  return selectors;
}

GameScene SceneOf(LocationID location, const Place& place) {
  GameScene scene{.location = location,
                  .backdrop = Art(place, "backdrop"),
                  .texts = {"dimsum"},
                  .titleKey = "Dimsum_Title",
                  .bannerPosition = {0, 120}};
  // For the fruit stall, page 1 pairs the picture "dimsum/fruit_how_to_1" with the text
  // "Dimsum_HowTo1_Fruit".
  for (int page = 1; page <= INSTRUCTION_PAGES; ++page)
    scene.instructions.push_back(
        {Art(place, fmt::format("how_to_{}", page)), fmt::format("Dimsum_HowTo{}{}", page, place.texts)});
  return scene;
}

Game::Theme ThemeOf(const Place& place) {
  Game::Theme theme{place.label, place.instruction, fmt::format("Instructions_A{}", place.texts),
                    fmt::format("Results_AGame{}", place.texts)};
  for (const std::string& dish : Split(place.dishes, ' ')) theme.dimsumSprites.push_back(Art(dish));
  return theme;
}

}  // namespace

void BuildDimsumScene(Node& root, LocationID location) {
  auto levels = LoadLevels();
  // Without a level table there is nothing to play, so the error scene takes the place of the
  // whole game.
  if (!levels) return BuildBrokenGameScene(root, levels.error());
  const Place& place = PLACES[SetOf(location)];
  const ActivityFrame frame = BuildActivityFrame(root, SceneOf(location, place));

  Node& belt = AddBelt(frame.scenery);
  const std::vector<Node*> chefs = AddChefs(frame.board, place);
  Node& conveyor = frame.board.AddChild("Conveyor");
  // Must follow the conveyor: the curtain goes on the same board and has to hang in front of the
  // plates.
  Node& curtain = AddKitchenHatch(frame);
  // The pool keeps this builder after the function returns. Capturing `place` by reference is fine
  // because it refers to the static table.
  ObjectPoolHandler::Of(root).AddPool(
      {Game::PLATE_POOL, [&place](Node& holder) -> Node& { return BuildPlate(holder, place); }, MAX_DIMSUMPLATES});

  Node& card = kit::Card(frame.stage,
                         {.rect = Rect::At(anchor::BOTTOM, {0, 16}), .padding = {24, 16}, .gap = 8, .stretch = false});
  card.rect.maxWidth = 1240;
  Label& question = kit::Plain(card, {}, {.bold = true, .oneLine = true});
  Node& buttons = kit::Row(card, {.gap = 14});
  Label& cleared = AddReadout(frame.hud, {});
  cleared.size = 28;

  auto& game = root.Add<Game>(frame.parts,
                              Game::Widgets{conveyor, ConveyorPath(), AddSelectors(buttons),
                                            buttons.Add<OpacityGroup>(), chefs, cleared, question, question.node()},
                              ThemeOf(place), std::move(*levels));
  // The activity does not hold the belt or the curtain. They learn of each step, and how long it
  // lasts, through this event.
  game.e_OnConveyorStep.Add(belt, [&belt, &curtain](Seconds duration) { AnimateStep(belt, curtain, duration); });
}
