/*
 * Builds the node tree of the garden game and wires its parts together. BuildGardenScene loads the
 * tables and builds an error scene when that fails; otherwise BuildScene picks the look by the
 * location, sets up the frame, and adds the board, the parts for the focus steps, the speech
 * bubble and the button to go on. The activity comes last, since it is given references to these.
 * Within one parent, a node that is added later lies over the earlier ones, so the order of the
 * calls matters.
 */
#include "games/attention/garden/garden_scene.h"

#include "devices/attention/attention_scene.h"
#include "foundation/kit/kit.h"
#include "games/attention/garden/garden_activity.h"
#include "training/activity/activity_scene.h"

namespace FlowerGarden {
namespace {

// All on the board's canvas. The bed is a part of each backdrop; the host stands left of it and the tools lie right.
constexpr Vec2 BED_CENTER{0, -13.5f}, BED_SIZE{900, 900};
// A column of this width centred at 720 starts at 720 - 204 = 516, clear of the bed's edge at 450.
constexpr float SIDE_X = 720, SIDE_WIDTH = 408;
constexpr float CARD_RADIUS = 42, CARD_SHADOW = 18, CARD_GAP = 18;
constexpr float TEXT_SIZE = 39, HEADING_SIZE = 45, FIGURE_SIZE = 66;
constexpr float SEED_BUTTON_HEIGHT = 144, SEED_BUTTON_RADIUS = 30;
constexpr int INSTRUCTION_PAGES = 4;

Rect Square(Vec2 position, float side) { return Rect::Centered(position, Vec2(side)); }

// A part of the parent's box, by the shares of its size at two corners.
Rect Within(Vec2 min, Vec2 max) { return {.anchorMin = min, .anchorMax = max}; }

// Hidden until it is given its turn.
Node& Prompt(Node& node, std::string name) {
  node.name = std::move(name);
  node.SetActive(false);
  node.Add<kit::PopIn>();
  return node;
}

Node& BoardCard(Node& parent, const Rect& rect, Insets padding = 30, Color color = theme::CARD) {
  Node& card = kit::Column(parent, {.gap = CARD_GAP, .padding = padding}, rect);
  card.Add<Image>(PanelStyle{.color = color, .radius = CARD_RADIUS, .shadow = CARD_SHADOW});
  return card;
}

Node& BuildPlot(Node& holder, const Theme& look) {
  // The pictures have a margin of their own, and so reach into the gap between plots.
  const Rect whole = Rect::Fill(-GardenBoard::PLOT_GAP / 2);
  Node& plot = holder.AddChild("Plot");
  const auto layer = [&](std::string picture = {}) -> Image& { return kit::Picture(plot, std::move(picture), whole); };
  // From here on the order of the calls is the order of drawing, from the bare ground up to the
  // mark and the verdict. The layers without a picture are built blank and handed to Soil.
  Image& bare = layer(look.Picture("plot"));
  Image& soilImage = layer();
  Image& bakedBread = layer();
  Image& watered = layer(look.Picture("watered"));
  Image& seed = layer();
  Image& topping = layer();
  Image& flower = layer();
  auto& water = layer(look.Picture("mark")).node().Add<BlinkAlpha>();
  Label& verdict = kit::Mark(plot, true, Rect::At(anchor::BOTTOM_RIGHT, {4, -4}, Vec2(72)));
  auto& soil =
      plot.Add<Soil>(look, Soil::Widgets{bare, soilImage, bakedBread, watered, seed, topping, flower, water, verdict});
  // Added once for each pooled plot. Soil's event carries no argument; the listener that LayPlots
  // adds for a round passes the tap on together with the plot.
  plot.Add<Button>().OnClick([&soil] { soil.e_OnClickSoil.Raise(); });
  return plot;
}

// The seed with its count, an arrow, and the soils that it takes.
Flower& BuildSeedButton(Node& panel, const Theme& look, int kind) {
  Button& button = kit::Tile(panel, fmt::format("Seed{}", kind), Rect::Sized(SIDE_WIDTH, SEED_BUTTON_HEIGHT),
                             {.color = theme::CARD, .radius = SEED_BUTTON_RADIUS, .lip = 8}, {});
  Node& face = button.node().AddChild("Face", Rect::Fill({0, 0, 0, 8}));
  kit::Picture(face, look.Picture("seed", kind), Rect::At(anchor::LEFT, {10, 0}, Vec2(116)));
  Node& badge =
      kit::Panel(face, {theme::PRIMARY, PanelStyle::ROUND, 4, theme::CARD}, Rect::At(anchor::LEFT, {88, -30}, Vec2(66)))
          .node();
  Label& count =
      kit::Plain(badge, {}, {.size = TEXT_SIZE, .color = WHITE, .bold = true, .rect = Rect::Fill(), .oneLine = true});
  kit::Icon(face, "arrow_forward", 44, theme::SECOND_TEXT).node().rect = Rect::At(anchor::LEFT, {152, 0}, Vec2(44));

  // The soils start after the arrow, which ends at 152 + 44 = 196. With two pictures and their gap
  // the row ends at 198 + 100 + 4 + 100 = 402, within the width of 408.
  Node& soils = kit::Row(face, {.gap = 4, .align = anchor::LEFT}, Rect::Fill({198, 6, 0, 0}));
  std::array<Node*, MAX_SOILS_PER_SEED> soilUI{};
  // Both soils are built for each kind, in the order of SOILS_OF_SEED, because how many a seed
  // takes changes with the deal.
  std::ranges::transform(SOILS_OF_SEED[kind], soilUI.begin(), [&](SoilType soil) {
    return &kit::Picture(soils, look.Picture("soil", static_cast<int>(soil)), Square({}, 100)).node();
  });
  return button.node().Add<Flower>(kind, Flower::Widgets{button, face.Add<OpacityGroup>(), soilUI, count});
}

// A ring round the chosen seed, with a pointer to the bed.
Node& BuildHighlight(Node& parent) {
  // Reaches 6 beyond its parent, with 6 more on the radius to keep the corners parallel. The
  // rectangle is relative, so the ring fits the button to which Highlight moves it.
  Node& ring = kit::Panel(parent, {CLEAR, SEED_BUTTON_RADIUS + 6, 10, theme::ACCENT}, Rect::Fill(-6)).node();
  kit::Badge(ring, "chevron_left", theme::ACCENT, Rect::At(anchor::LEFT, {-40, 0}, Vec2(54)));
  return ring;
}

// As large as the plot that it is put on. In the garden the can itself leans over the shower.
Node& BuildWateringEffect(Node& bed, const Theme& look) {
  // No size is given, as Pour copies the plot's rectangle. That works only with the bed as parent,
  // since the plots are placed within it.
  Node& effect = kit::Picture(bed, look.Picture("splash")).node();
  if (look.type == WaterType::Water)
    kit::Picture(effect, look.Picture("tool"), Within({0.72f, 0.5f}, {1.57f, 1.35f})).node().rect.rotation = 25;
  return effect;
}

// The tool, and over it the picture of what it holds, which it gives.
Image& AddTool(Node& parent, const Theme& look, const Rect& rect) {
  // Both pictures have the same box, so the upper one can be filled in part and still match the
  // tool beneath.
  return kit::Picture(kit::Picture(parent, look.Picture("tool"), rect).node(), look.Picture("tool_full"), Rect::Fill());
}

GardenBoard& BuildBoard(Node& board, const Theme& look) {
  // Provides for the largest board, 6 by 6. The function keeps a reference to `look`, which must
  // outlive the pool.
  ObjectPoolHandler::Of(board).AddPool({PoolType::PoolObject1,
                                        [&look](Node& holder) -> Node& { return BuildPlot(holder, look); },
                                        MAX_BOARD_SIDE* MAX_BOARD_SIDE});
  Node& bed = board.AddChild("Bed", Rect::Centered(BED_CENTER, BED_SIZE));

  Node& seedTool = Prompt(BoardCard(board, Rect::Centered({SIDE_X + 6, -66}), CARD_GAP, theme::LINE), "SeedTool");
  std::vector<Flower*> flowerButtons;
  // Pushed by kind, as SetUp looks a button up by its seed's kind. Six buttons, five gaps and the
  // padding make the card 864 + 90 + 36 = 990 high.
  for (int kind = 0; kind < SEED_KINDS; ++kind) flowerButtons.push_back(&BuildSeedButton(seedTool, look, kind));

  Node& waterTool = Prompt(BoardCard(board, Rect::Centered({SIDE_X, BED_CENTER.y})), "WaterTool");
  AddTool(waterTool, look, Square({}, 280));
  Node& left = kit::Row(waterTool);
  kit::Picture(left, look.Picture("mark"), Square({}, 90));
  Label& waterings = kit::Plain(left, {}, {.size = FIGURE_SIZE, .bold = true, .oneLine = true});

  return bed.Add<GardenBoard>(GardenBoard::Widgets{bed, flowerButtons, seedTool, BuildHighlight(board), waterTool,
                                                   waterings, BuildWateringEffect(bed, look)});
}

Image& BuildFocusRing(Node& focusImage) {
  const auto ring = [&](Color color, float share) -> Image& {
    Image& dial = kit::Panel(focusImage, {.color = color, .border = 24}, Square({}, 420));
    dial.fill = Image::Fill::Radial;
    dial.fillAmount = share;
    return dial;
  };
  AddRipple(focusImage, Square({}, 860));
  kit::Panel(focusImage, {.color = theme::CARD, .radius = PanelStyle::ROUND}, Square({}, 456));
  kit::Picture(focusImage, "common/focus_point", Square({}, 360));
  // A full ring serves as the track, and over it lies the one that RevealItems fills from 0.
  ring(theme::LINE, 1);
  return ring(theme::POSITIVE, 0);
}

// One line on a card, with an icon before it.
Node& BuildNotice(Node& parent, std::string key, std::string icon, Vec2 position) {
  Node& card = Prompt(BoardCard(parent, Rect::Centered(position), {36, 12}), key);
  Node& row = kit::Row(card);
  kit::Icon(row, std::move(icon), 54);
  kit::Body(row, std::move(key), {.size = TEXT_SIZE, .bold = true, .oneLine = true});
  return card;
}

Label& BuildCountdown(Node& board) {
  Node& card = Prompt(BoardCard(board, Rect::Centered({SIDE_X, BED_CENTER.y}, {240, 0})), "SecondsLeft");
  kit::Icon(card, "timer", 72);
  // The label must stay a direct child of the card, as the focus step shows and hides the label's
  // parent.
  return kit::Plain(card, {}, {.size = FIGURE_SIZE, .bold = true, .oneLine = true});
}

FlowerGardenFocusBehavior& BuildFocus(Node& board, const Theme& look, VudoziderAttentionReader& reader) {
  constexpr float TOOL_SIZE = 440;
  constexpr Vec2 BELOW_BED{0, -540}, CARD_HEAD{0, 366}, CARD_FOOT{0, -380}, CAPTION_BOX{840, 130};
  Node& overlay = kit::Veil(board, "FocusOverlay");
  Node& focusImage = Prompt(board.AddChild({}, Square(BED_CENTER, 456)), "FocusPoint");
  overlay.Add<kit::PopIn>(focusImage);
  Image& focusRing = BuildFocusRing(focusImage);

  const PanelStyle cardStyle{.color = theme::CARD, .radius = CARD_RADIUS, .shadow = CARD_SHADOW};
  Node& card = Prompt(kit::Panel(board, cardStyle, Rect::Centered(BED_CENTER, BED_SIZE + 18.f)).node(), "Filling");
  const Vec2 toolPlace{0, -90};
  kit::Panel(card, {.color = theme::SOFT, .radius = PanelStyle::ROUND}, Square({0, -10}, 600));
  AddRipple(card, Square({0, -10}, 760), theme::PRIMARY.WithAlpha(0.5f));
  // Moved sideways so that the stream meets the tool's opening: a mouthOffset of 0.25 would move
  // it by 110.
  Node& source = Prompt(card.AddChild({}, Square({look.mouthOffset * TOOL_SIZE, 0}, TOOL_SIZE)), "Source");
  // The stream runs from 202 down to -18. The source's picture lies over its upper end, and the
  // tool, added later, over its lower end.
  Node& stream = kit::Picture(source, look.Picture("stream"), Rect::Centered({0, 92}, {88, 220})).node();
  kit::Picture(source, look.Picture("source"), Square({0, 238}, 380));
  Image& contents = AddTool(card, look, Square(toolPlace, TOOL_SIZE));
  contents.fill = Image::Fill::FromBottom;
  Image& bar = kit::ProgressBar(card, Rect::Centered(CARD_FOOT, {620, 42}), theme::POSITIVE);
  // The bar, the words for an empty can and the count share this place, so no two of them should
  // be shown at once.
  const Rect foot = Rect::Centered(CARD_FOOT, CAPTION_BOX);
  Node& empty = Prompt(kit::Heading(card, look.Key("Empty"), {.size = HEADING_SIZE, .rect = foot}).node(), "Empty");
  Label& count = kit::Plain(card, {}, {.size = FIGURE_SIZE, .color = theme::PRIMARY, .bold = true, .rect = foot});
  Prompt(count.node(), "Waterings");

  // It belongs to the board and not to the card, so places over the card need BED_CENTER added, as
  // for the heading below.
  Node& full = Prompt(kit::Veil(board, {}, CLEAR), "CanIsFull");
  kit::Heading(full, look.Key("Full"),
               {.size = HEADING_SIZE, .rect = Rect::Centered(BED_CENTER + CARD_HEAD, CAPTION_BOX)});
  // BuildNotice hides its card. This one is switched on at once, as it comes and goes with its
  // parent.
  BuildNotice(full, "Garden_TapToGoOn", "touch_app", BELOW_BED).SetActive(true);

  return AddNode<FlowerGardenFocusBehavior>(
      board, "Focus", {}, look, reader,
      FlowerGardenFocusBehavior::Widgets{overlay, focusImage, focusRing, BuildCountdown(board),
                                         BuildNotice(board, "Garden_FocusFailed", "timer_off", BELOW_BED), card, empty,
                                         source, stream, contents, bar, count, full});
}

// It stands on the host's head, and grows upwards with its text.
Label& BuildSpeechBubble(Node& board) {
  Rect rect = Rect::Centered({-SIDE_X, 0}, {SIDE_WIDTH + 24, 0});
  // With the pivot at the bottom, the lower edge stays at y = 0 while the card grows. The host's
  // picture ends below it, at -306 + 270 = -36.
  rect.pivot = anchor::BOTTOM;
  Node& bubble = Prompt(BoardCard(board, rect, {24, 30}), "Instruction");
  // A square of 48 standing on its corner: half its diagonal is about 34, so from 4 it reaches
  // down to about -30, close to the host.
  const Rect tail{anchor::BOTTOM, anchor::BOTTOM, anchor::CENTER, {0, 4}, Vec2(48), Vec2(1), /*rotation=*/45};
  kit::Panel(bubble, {.color = theme::CARD, .radius = 6}, tail.Floating());
  return kit::Plain(bubble, {}, {.size = TEXT_SIZE, .bold = true, .rect = Rect::Sized(SIDE_WIDTH - 24, 0)});
}

GameScene Describe(LocationID location, const Theme& look) {
  GameScene game{.location = location,
                 .backdrop = look.Picture("backdrop"),
                 .texts = {"garden"},
                 .titleKey = look.Key("Title"),
                 .weightageSettings = "garden_weightage"};
  for (int page = 1; page <= INSTRUCTION_PAGES; ++page)
    game.instructions.push_back({look.Picture("how_to", page), look.Key(fmt::format("HowTo{}", page))});
  return game;
}

}  // namespace

void BuildScene(Node& root, LocationID location, Tables tables) {
  // The values of WaterType must follow the numbering of SetOf().
  const Theme& look = Theme::Of(static_cast<WaterType>(SetOf(location)));
  const ActivityFrame frame = BuildActivityFrame(root, Describe(location, look));
  kit::Picture(frame.scenery, look.Picture("host"), Rect::Centered({-SIDE_X, -306}, {320, 540}));

  GardenBoard& board = BuildBoard(frame.board, look);
  FlowerGardenFocusBehavior& focus = BuildFocus(frame.board, look, frame.parts.inActivityMenu.attentionBarReader);
  Label& instruction = BuildSpeechBubble(frame.board);
  Button& proceed = kit::PrimaryButton(frame.stage, "Garden_Proceed",
                                       {.icon = "check", .rect = Rect::Centered({480, -9}, {272, 96})});
  Prompt(proceed.node(), "Garden_Proceed");
  root.Add<BrainTrainingActivity_FlowerGarden>(
      frame.parts, std::move(tables), look.type,
      BrainTrainingActivity_FlowerGarden::Widgets{board, focus, *instruction.node().parent(), instruction, proceed});
}

}  // namespace FlowerGarden

void BuildGardenScene(Node& root, LocationID location) {
  Result<FlowerGarden::Tables> tables = FlowerGarden::LoadTables();
  // Nothing of the garden is built when a table is refused.
  if (!tables) return BuildBrokenGameScene(root, tables.error());
  FlowerGarden::BuildScene(root, location, std::move(*tables));
}
