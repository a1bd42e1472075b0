/*
 * Builds the game's screen for one of three places and wires its components together. The levels
 * and characters are loaded before anything is built, so a failure in either shows an error scene
 * with nothing half made. The characters and chips themselves are not placed here; their builders
 * are handed to object pools. The game, its managers, the focus behaviour and the drop test all
 * sit on the root and refer to one another, which fixes the order in which they are added.
 */
#include "games/attention/whos_who/whos_who_scene.h"

#include <cmath>

#include "devices/attention/attention_scene.h"
#include "foundation/kit/kit.h"
#include "games/attention/whos_who/whos_who_activity.h"
#include "training/activity/activity_scene.h"

using namespace WhosWho;

namespace {

using Game = BrainTrainingActivity_WhosWho;
using Line = WhosWhoNotepadDescriptionItemProperties;
using Chip = WhosWhoDescriptionChoiceProperties;

// What the descriptions in one position are about.
struct Topic {
  const char *sentenceKey, *icon;
};

// A topic's position counts: in BuildCharacter it picks both the notepad line and the sentence key
// with the same index.
struct Place {
  Game::Variant variant;
  std::string_view backdrop;
  std::array<Topic, MAX_DESCRIPTIONS> topics;
};

constexpr Topic NAME{"Who_Says_Name", "badge"};
// BuildWhosWhoScene picks an entry by SetOf(location), so the order here must match those numbers.
constexpr Place PLACES[] = {
    {Game::Variant::Grocery,
     "refrigerator_backdrop",
     {{NAME, {"Who_Says_Hobby", "favorite"}, {"Who_Says_Age", "cake"}}}},
    {Game::Variant::Dessert, "breakfast_backdrop", {{NAME, {"Who_Says_Pet", "pets"}, {"Who_Says_Floor", "apartment"}}}},
    {Game::Variant::Drink, "kopitiam_backdrop", {{NAME, {"Who_Says_Job", "work"}, {"Who_Says_Bus", "directions_bus"}}}},
};

constexpr int MAX_ITEM_ON_SCREEN = 4, INSTRUCTION_PAGES = 3;

// Heights are from the middle of the stage.
constexpr float FEET_Y = -72, BODY_Y = 34, BUBBLE_Y = 144, NOTEPAD_Y = -80, BANNER_Y = 218, PROMPT_Y = -170;
// Four characters side by side take 4 * 300 + 3 * 12 = 1236.
constexpr float CHARACTER_WIDTH = 300, CHARACTER_GAP = 12;
constexpr Vec2 PICTURE_SIZE{220, 220}, BUBBLE_SIZE{296, 156}, NOTEPAD_SIZE{296, 218}, LINE_SIZE{268, 54};
// The writing starts clear of the tick or cross, whose right edge is at 29 + 44 / 2 = 51.
constexpr float WRITING_X = 58;
constexpr Vec2 CHIP_SIZE{224, 104};
// Five chips, as many as the pool is set up with, take 5 * 224 + 4 * 14 = 1176 of the 1200 that
// the card leaves between its side paddings.
constexpr float CHIP_SPACING = 14, CHIP_SPACING_INCREMENT = 2;
// Two characters' colliders stand further apart than a chip's is wide.
constexpr Vec2 CHARACTER_COLLIDER{210, 250}, CHIP_COLLIDER{100, 104};
// The gap is 300 + 12 - 210 = 102 against a chip's 100, so in a row at rest a chip dropped midway
// touches neither neighbour and none can touch both. With an overlap, the order of the list would
// decide who is answered, as the drop test takes the first hit.
static_assert(CHARACTER_WIDTH + CHARACTER_GAP - CHARACTER_COLLIDER.x > CHIP_COLLIDER.x);

constexpr Color INK = Color::Hex(0x2646CF), RIGHT_LINE = Color::Hex(0xCDEBD3), WRONG_LINE = Color::Hex(0xF9D5D1);

std::string Art(std::string_view name) { return fmt::format("whos_who/{}", name); }

// Puts the show ease and the play clock on a transition; the other settings stay as the caller
// gives them. The controller goes on the node that it moves, so parts that move separately need
// nodes of their own.
TweenController& AddTransition(Node& node, TweenSettings settings, TweenEase showEase = TweenEase::OutBack) {
  settings.onShowEaseType = showEase;
  settings.clock = TimeBase::Play;
  return node.Add<TweenController>(std::move(settings));
}

// For a row: when a child comes or goes, the others glide to their new places.
class Gliding final : public Component {
  static constexpr float SPEED = 12, AT_REST = 0.5f;

  // When the row is shown again its children count as new and stand in place at once, instead of
  // gliding from where they stood before.
  void OnDisable() override { places.clear(); }

  void LateUpdate() override {
    std::vector<Node*> shown;
    for (const auto& child : node().children())
      if (child->IsActiveSelf()) shown.push_back(child.get());
    // The order is compared as well as the members, so a mere change of order glides too.
    if (!std::ranges::equal(shown, places, {}, {}, &Placed::child)) Rearrange(shown);
    for (Node* child : shown) {
      // The decay depends on elapsed time, so the glide lasts equally long at any frame rate; at
      // 60 frames a second an offset keeps exp(-12 / 60), about 82%, per frame. It would never
      // quite reach 0 by itself, hence the cut below half a unit.
      float& offset = child->rect.position.x;
      offset = std::abs(offset) < AT_REST ? 0 : offset * std::exp(-SPEED * Time::Delta());
    }
  }

  // Shifts each child back by as much as its slot has moved, so that it is first drawn where it
  // was: a slot centre going from 100 to 250 gives an offset of -150. What is left of an
  // unfinished glide is added, or the child would jump. A newcomer starts at 0, in its own place.
  void Rearrange(const std::vector<Node*>& shown) {
    // Without this the slots could still hold the centres of the previous arrangement.
    LayOutNow(node());
    // The old entries' pointers are only compared, not followed, since a child that left the row
    // may no longer exist.
    const std::vector<Placed> before = std::exchange(places, {});
    for (Node* child : shown) {
      const float x = child->slot->Center().x;
      const auto old = std::ranges::find(before, child, &Placed::child);
      child->rect.position.x = old == before.end() ? 0 : child->rect.position.x + old->x - x;
      places.push_back({child, x});
    }
  }

  struct Placed {
    Node* child;
    float x;
  };
  std::vector<Placed> places;
};

// Whenever its picture is shown a character springs up from its feet.
class SpringUp final : public Component {
  void OnEnable() override {
    // Pooled characters are used again, so the picture may still have its full scale from the last
    // time. It grows upwards because its pivot is at its bottom edge.
    node().rect.scale = {};
    Tween::Scale(node(), Vec2(1), TweenSettings::DEFAULT_DURATION).SetEase(TweenEase::OutBack);
  }
};

Line* AddLine(Node& lines, const Topic& topic) {
  Node& row = lines.AddChild("Line", Rect::Centered({}, LINE_SIZE));
  Image& ground = kit::Panel(row, {.radius = 14});
  Node& icon = kit::Icon(row, topic.icon, 32, theme::SECOND_TEXT).node();
  icon.rect = Rect::At(anchor::LEFT, {8, 0}, {42, 42});
  // Centred on the topic's icon, which starts at 8 and is 42 wide: 8 + 42 / 2 = 29. The mark
  // therefore lands exactly where the icon was.
  Label& mark = kit::Mark(row, true, {anchor::LEFT, anchor::LEFT, anchor::CENTER, {29, 0}, {44, 44}});
  Label& text = kit::Plain(
      row, {},
      {.size = 28, .color = INK, .bold = true, .align = anchor::LEFT, .rect = Rect::Fill({WRITING_X, 4, 0, 0})});
  text.minSize = theme::MIN_TEXT_SIZE;
  // The swell goes on the parent of the mark's label, so the whole disc grows and not just the
  // sign in it.
  const auto swell = TweenSettings::Eased(TweenType::Scale, Vec2(1), Vec2(1.35f), theme::TRANSITION);
  return &row.Add<Line>(Line::Widgets{text, ground, icon, mark, AddTransition(*mark.node().parent(), swell), RIGHT_LINE,
                                      WRONG_LINE, CLEAR});
}

Node& AddMissedMark(Node& character) {
  Node& missed = kit::Pill(character, Rect::Centered({0, BUBBLE_Y + 40}));
  missed.name = "Missed";
  kit::Icon(missed, "hourglass_bottom", 32, theme::NEGATIVE);
  kit::Heading(missed, "WhosWho_Missed", {.color = theme::NEGATIVE, .oneLine = true});
  return missed;
}

// The component is added last because its widgets are references to parts that must exist by then.
// These are all children of the character, and so live as long as it does.
Node& BuildCharacter(Node& holder, const Place& place) {
  constexpr Seconds ANSWER_DURATION = 1.4f, MISSED_FADE = 0.9f;
  Node& character = holder.AddChild("Character", Rect::Sized(CHARACTER_WIDTH, PICTURE_SIZE.y));
  Node& collider = character.AddChild("Collider", Rect::Centered({0, BODY_Y}, CHARACTER_COLLIDER));

  Node& flower = character.AddChild("FocusPoint", Rect::Centered({0, BODY_Y}, {200, 200}));
  AddRipple(flower, Rect::Sized(380, 380), theme::PRIMARY);
  kit::Picture(flower, "common/focus_point", Rect::Fill());

  Image& picture =
      kit::Picture(character, {}, {.pivot = anchor::BOTTOM, .position = {0, FEET_Y}, .size = PICTURE_SIZE});
  picture.node().Add<SpringUp>();

  // Hangs by its top edge 8 below the feet, at -80 against -72, and reaches down to -80 - 218 =
  // -298.
  Node& notepad =
      kit::Picture(character, {}, {.pivot = anchor::TOP, .position = {0, NOTEPAD_Y}, .size = NOTEPAD_SIZE}).node();
  notepad.name = "Notepad";
  // The paddings leave exactly a line's width, 296 - 12 - 16 = 268. Three lines and two gaps take
  // 3 * 54 + 2 * 3 = 168 of the height of 170 that remains, so a taller line or a fourth one would
  // not fit.
  Node& column = kit::Column(notepad, {.gap = 3}, Rect::Fill({12, 16, 34, 14}));
  std::vector<Line*> lines;
  std::vector<std::string> sentences;
  for (const Topic& topic : place.topics) {
    lines.push_back(AddLine(column, topic));
    sentences.emplace_back(topic.sentenceKey);
  }

  const Rect over{.pivot = anchor::BOTTOM, .position = {0, BUBBLE_Y}, .size = BUBBLE_SIZE};
  Node& bubble = kit::Picture(character, Art("speech_bubble"), over).node();
  bubble.name = "SpeechBubble";
  Label& speech = kit::Plain(bubble, {}, {.size = 30, .bold = true, .rect = Rect::Fill({16, 18, 8, 32}), .rich = true});

  // The missed mark fades on a fourth-power ease: halfway through its 0.9 seconds it has lost only
  // a sixteenth of its opacity, so it stays readable before it goes.
  character.Add<WhosWhoItemProperties>(WhosWhoItemProperties::Widgets{
      .itemImage = picture,
      .collider = collider,
      .focusPoint = AddTransition(flower, TweenSettings::Pop(TweenSettings::DEFAULT_DURATION)),
      .missedtext = AddTransition(AddMissedMark(character),
                                  TweenSettings::Eased(TweenType::Fade, Vec2(1), {}, MISSED_FADE), TweenEase::InQuart),
      .notePad = AddTransition(notepad, TweenSettings::Pop(TweenSettings::DEFAULT_DURATION)),
      .speechBubble = AddTransition(
          bubble, TweenSettings::Eased(TweenType::Scale, Vec2(0.8f), Vec2(1), ANSWER_DURATION), TweenEase::OutElastic),
      .speechBubbleText = speech,
      .answerMark = kit::Mark(bubble, true, Rect::At(anchor::BOTTOM_LEFT, {14, 0}, {56, 56})),
      .itemDescription = lines,
      .notePadStyles = {Art("notepad_clip"), Art("notepad_spiral"), Art("notepad_taped")},
      .speechItemInfos = sentences});
  return character;
}

// Where a chip lies on the bar, and stays while it is away.
Node& AddChipPlace(Node& parent) {
  const PanelStyle hollow{.color = theme::LINE.WithAlpha(0.5f), .radius = theme::BUTTON_RADIUS};
  return kit::Panel(parent, hollow, Rect::Centered({}, CHIP_SIZE)).node();
}

// Returns the place with the chip as its child, so the pool hands out and takes back the two
// together.
Node& BuildChip(Node& holder) {
  constexpr float GLOW = 7;
  Node& place = AddChipPlace(holder);
  Node& chip = place.AddChild("Chip", Rect::Centered({}, CHIP_SIZE));
  // The glow reaches 7 beyond the chip on each side, and its radius is larger by the same 7, which
  // keeps the rim equally wide around the corners.
  Node& glow = kit::Panel(chip, {.color = theme::HIGHLIGHT, .radius = theme::BUTTON_RADIUS + GLOW, .shadow = 16},
                          Rect::Fill(-GLOW))
                   .node();
  kit::Panel(chip, {.color = theme::PRIMARY, .radius = theme::BUTTON_RADIUS, .lip = theme::BUTTON_LIP}).catchesPointer =
      true;
  Label& text = kit::Plain(chip, {}, {.size = 30, .color = WHITE, .bold = true, .rect = Rect::Fill({10, 10, 4, 9})});
  text.minSize = theme::MIN_TEXT_SIZE;
  chip.Add<Chip>(
      Chip::Widgets{text, chip.AddChild("Collider", Rect::Centered({}, CHIP_COLLIDER)), chip.Add<Lifted>(), glow});
  return place;
}

// The pointer area fills the stage because chips are dragged from the bar up to the characters.
// Only the tray inside it slides in and out, so the area itself stays put.
WhosWhoDescriptionChoiceManager::Widgets AddChipBar(Node& stage) {
  constexpr Vec2 BELOW_THE_STAGE{0, -260};
  auto& table = AddNode<PointerArea>(stage, "Table", Rect::Fill(), true);
  Node& tray = table.node().AddChild("Tray", Rect::Fill());
  Node& card = kit::Card(
      tray, {.width = 1248, .rect = Rect::At(anchor::BOTTOM, {0, 16}), .padding = {24, 24, 16, 24}, .gap = 12});
  kit::Body(card, "WhosWho_WhoSaidIt", {.bold = true, .oneLine = true});
  Node& bar = kit::Row(card);
  bar.Add<Gliding>();
  return {table,
          AddTransition(tray, TweenSettings::Slide(BELOW_THE_STAGE), TweenEase::OutCubic),
          *bar.Get<Row>(),
          CHIP_SPACING,
          CHIP_SPACING_INCREMENT,
          AddChipPlace};
}

TweenController& AddFocusPrompt(Node& stage) {
  Node& card =
      kit::Card(stage, {.rect = {.position = {0, PROMPT_Y}, .maxWidth = 1000}, .padding = {40, 22}, .stretch = false});
  kit::Heading(card, "WhosWho_Focus");
  return AddTransition(card, TweenSettings::Pop(TweenSettings::DEFAULT_DURATION));
}

Button& AddProceedButton(Node& stage) {
  Rect rect = Rect::At(anchor::BOTTOM, {0, 16});
  rect.minSize.x = 300;
  Button& button = kit::PrimaryButton(stage, "Proceed", {.icon = "arrow_forward", .rect = rect});
  button.node().Add<kit::PopIn>();
  return button;
}

GameScene SceneOf(LocationID location, const Place& place) {
  GameScene scene{.location = location,
                  .backdrop = Art(place.backdrop),
                  .texts = {"whos_who"},
                  .titleKey = "WhosWho_Title",
                  .bannerPosition = {0, BANNER_Y}};
  // Pages count from 1 in both names: the first shows how_to_1 with the text WhosWho_HowTo1.
  for (int page = 1; page <= INSTRUCTION_PAGES; ++page)
    scene.instructions.push_back({Art(fmt::format("how_to_{}", page)), fmt::format("WhosWho_HowTo{}", page)});
  return scene;
}

}  // namespace

void BuildWhosWhoScene(Node& root, LocationID location) {
  auto levels = ReadLevels(TextTable::Load("whos_who"));
  if (!levels) return BuildBrokenGameScene(root, levels.error());
  auto characters = LoadCharacters(WhosWhoItemInfo::FID{SetOf(location)});
  if (!characters) return BuildBrokenGameScene(root, characters.error());
  const Place& place = PLACES[SetOf(location)];
  const ActivityFrame frame = BuildActivityFrame(root, SceneOf(location, place));

  Node& itemHolder = kit::Row(frame.stage, {.gap = CHARACTER_GAP}, Rect::Fill());
  itemHolder.Add<Gliding>();
  const WhosWhoDescriptionChoiceManager::Widgets chipBar = AddChipBar(frame.stage);
  Button& proceed = AddProceedButton(frame.stage);
  ObjectPoolHandler& pools = ObjectPoolHandler::Of(root);
  // The builder keeps a reference to the place and may be called after this function has returned.
  // That holds because the place is an entry of PLACES, which lasts as long as the program.
  pools.AddPool({WhosWhoItemManager::CHARACTER_POOL,
                 [&place](Node& holder) -> Node& { return BuildCharacter(holder, place); }, MAX_CHARACTERS});
  pools.AddPool({WhosWhoDescriptionChoiceManager::CHIP_POOL, BuildChip, MAX_ITEM_ON_SCREEN + 1});

  auto& game = root.Add<Game>(
      frame.parts, Game::Setting{place.variant, MAX_ITEM_ON_SCREEN, AddFocusPrompt(frame.stage)}, std::move(*levels));
  auto& items = root.Add<WhosWhoItemManager>(itemHolder, std::move(*characters));
  auto& focus = root.Add<WhosWhoFocusBehavior>(game, items, proceed.node());
  auto& choices = root.Add<WhosWhoDescriptionChoiceManager>(items, chipBar);
  // Gets the same row that the choice manager fills, so the chips it counts are those on the bar.
  auto& dropTest = root.Add<WhosWhoItemOverlapBehavior>(game, itemHolder, chipBar.descriptionChoiceContainer.node());
  proceed.e_OnClick.Add(focus, [&focus] { focus.proceed = true; });
  choices.e_OnDropped.Add(dropTest, &WhosWhoItemOverlapBehavior::CheckForGameItemCollision);
}
