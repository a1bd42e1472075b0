/*
 * Builds each panel's node tree out of kit pieces and puts the component that drives it on the
 * panel's root. The widgets come first and go to the component as references in its Widgets
 * struct, so a component is added only once the nodes it writes to exist. The two panels with
 * pages share a pager made in two steps for the same reason: AddPager lays out the arrows, and
 * BindPager connects them when the component is there.
 */
#include "training/activity/panels/panels_scene.h"

#include "foundation/kit/kit.h"
#include "foundation/scenes/load_scene_button.h"
#include "foundation/text/text_manager.h"
#include "training/activity/panels/debug_selectors.h"
#include "training/activity/panels/instructions_manager.h"
#include "training/session/level_table.h"
#include "training/session/way_home.h"

namespace {

constexpr Vec2 PAGE_SIZE{640, 360};

// Arrows at both ends of a row, each in a place that stays when it is hidden. `addMiddle` adds what lies between.
std::pair<Button&, Button&> AddPager(Node& card, const std::function<void(Node& row)>& addMiddle) {
  Node& row = kit::Row(card, {.gap = theme::MARGIN});
  const auto arrow = [&row](const char* name, const char* icon) -> Button& {
    return kit::IconButton(row.AddChild("Arrow", Rect::Centered({}, Vec2(theme::CONTROL_HEIGHT))), name, icon);
  };
  Button& left = arrow("PreviousPage", "chevron_left");
  // Called between the two arrows, since the row's children stand in the order in which they are
  // added. The call is over before AddPager returns, so the callers' lambdas can fill their own
  // locals by reference.
  addMiddle(row);
  return {left, arrow("NextPage", "chevron_right")};
}

template <class Pages>
void BindPager(const std::pair<Button&, Button&>& arrows, Pages& pages) {
  arrows.first.OnClick(pages, [&pages] { pages.movePage("left"); });
  arrows.second.OnClick(pages, [&pages] { pages.movePage("right"); });
}

Label& AddTime(Node& row, std::string key) {
  Node& tile = kit::Column(row, {.gap = 4, .padding = theme::GAP, .stretch = true}, Rect::Grow());
  tile.Add<Image>(PanelStyle{theme::SOFT, theme::BUTTON_RADIUS});
  // Two lines high, so that both times stand level.
  kit::Caption(tile, std::move(key), {.rect = Rect::Sized(0, 62)});
  return kit::Plain(tile, {}, {.size = theme::HEADING_SIZE, .color = theme::PRIMARY, .bold = true});
}

Button& AddPlaceTile(Node& page, std::string name, LocationID location, std::string captionKey) {
  Button& tile = kit::Tile(page, std::move(name), {}, {WHITE, theme::BUTTON_RADIUS, 2, theme::LINE});
  tile.node().Add<Row>(StackOptions{.gap = 10, .padding = 10, .align = anchor::LEFT});
  kit::Picture(tile.node(), PlacePicture(location), Rect::Sized(84, 84));
  Node& words = kit::Column(tile.node(), {.align = anchor::LEFT, .stretch = true}, Rect::Grow());
  kit::Body(words, PlaceNameKey(location), {.size = theme::CAPTION_SIZE, .bold = true, .align = anchor::LEFT});
  kit::Caption(words, std::move(captionKey), {.size = 20, .align = anchor::LEFT});
  return tile;
}

void AddLevelSlider(Node& card) {
  Node& row = kit::Row(card);
  kit::Body(row, "Game_Level");
  Slider& slider = kit::Slider(row, "DebugLevel", Rect::Grow());
  slider.maxValue = MAX_LEVEL;
  slider.step = 1;
  auto& level = row.Add<UpdateLevelValue>(slider, kit::Plain(row, "0", {.bold = true, .rect = Rect::Sized(48, 0)}));
  slider.e_OnValueChanged.Add(level, &UpdateLevelValue::UpdateText);
  slider.e_OnValueChanged.Add(level, &UpdateLevelValue::ChangeLevel);
}

}  // namespace

CountdownUI& BuildCountdown(Node& layer, CountdownUI::PRECOUNTDOWNDISPLAYTYPE type) {
  // The order here becomes the order of the nodes in `hints`. CountdownUI gets that list without
  // the keys, so moving an entry changes which hint stands at which index.
  constexpr std::pair<const char*, const char*> HINTS[] = {{"Countdown_Ready", "touch_app"},
                                                           {"Countdown_UseMouse", "mouse"},
                                                           {"Countdown_UseNumbers", "dialpad"},
                                                           {"Countdown_UseArrows", "swap_horiz"},
                                                           {"Countdown_UseKeyboard", "keyboard"}};
  Node& root = kit::Veil(layer, "Countdown", theme::VEIL.WithAlpha(0.3f));
  root.SetActive(false);
  Node& card = kit::Card(root, {.width = 620, .padding = 40});
  card.Add<kit::PopIn>();
  std::vector<Node*> hints;
  for (const auto& [key, icon] : HINTS) {
    Node& hint = *hints.emplace_back(&kit::Column(card));
    kit::Badge(hint, icon, theme::PRIMARY, Rect::Sized(112, 112));
    kit::Title(hint, key);
  }
  kit::Body(card, "Countdown_TapToBegin");

  // A sibling of the card and not its child, so that the count can be shown while the card is
  // hidden.
  Node& disc = kit::Panel(root, {theme::CARD, PanelStyle::ROUND, 12, theme::HIGHLIGHT}, Rect::Sized(240, 240)).node();
  Label& count = kit::Plain(disc, {}, {.size = 140, .color = theme::PRIMARY, .bold = true, .rect = Rect::Fill(20)});
  // The text has 200 by 200 to itself, the disc's 240 less 20 on each side. It starts from size
  // 140, and this is the lower bound for it.
  count.minSize = theme::CAPTION_SIZE;
  auto& countdown = root.Add<CountdownUI>(CountdownUI::Widgets{hints, card, count, disc}, type);
  // Listens on the whole veil, so a tap beside the card counts too. The pointer is used unchecked:
  // the root must have got a PointerArea from kit::Veil.
  root.Get<PointerArea>()->e_OnTap.Add(countdown, &CountdownUI::Click);
  return countdown;
}

SessionOverUI& BuildGameOver(Node& layer) {
  const auto [root, card] = kit::Dialog(layer, "GameOver", {.width = 680, .padding = 40});
  Label& header = kit::Plain(card, {}, {.size = theme::TITLE_SIZE, .color = theme::PRIMARY, .bold = true});
  Node& passed = kit::Picture(card, "training/trophy", Rect::Sized(180, 180)).node();
  Node& failed = kit::Column(card);
  kit::Picture(failed, "training/try_again", Rect::Sized(180, 180));
  Label& failedRemark = kit::Plain(failed);
  // The last argument makes the custom remark straight on the card. It must stay outside `failed`,
  // because SetCustom hides that node while it shows the remark.
  return root.Add<SessionOverUI>(SessionOverUI::Widgets{passed, failed, header, failedRemark, kit::Plain(card)});
}

BrainTraining_ResultsUI& BuildResults(Node& layer) {
  using Results = BrainTraining_ResultsUI;
  const auto [root, card] = kit::Dialog(layer, "Results", {.width = 980, .gap = 20});
  Node& top = kit::Row(card);
  Image& icon = kit::Picture(top, {}, Rect::Sized(84, 84));
  Node& names = kit::Column(top, {.stretch = true}, Rect::Grow());
  Label& place = kit::Plain(names, {}, {.size = theme::HEADING_SIZE, .bold = true, .align = anchor::LEFT});
  Label& category = kit::Plain(names, {}, {.color = theme::SECOND_TEXT, .align = anchor::LEFT});
  Label& level = AddReadout(top, "Game_Level");
  // Relies on AddReadout giving a label that lies directly in a tile with an Image. ShowLayout
  // hides the same parent to take away the whole readout, caption included, so the nesting matters
  // there too.
  level.node().parent()->Get<Image>()->color = theme::SOFT;
  kit::Divider(card);

  Node& middle = kit::Row(card, {.gap = 32, .padding = 12});
  Image& outcome = kit::Picture(middle, {}, Rect::Sized(240, 240));
  Node& words = kit::Column(middle, {.gap = theme::GAP, .stretch = true}, Rect::Grow());
  Label& header = kit::Plain(words, {}, {.size = 44, .color = theme::PRIMARY, .bold = true, .align = anchor::LEFT});
  Label& remark = kit::Plain(words, {}, {.size = 28, .align = anchor::LEFT, .rich = true});
  Node& times = kit::Row(words, {.gap = theme::GAP, .stretch = true});
  Label& longest = AddTime(times, "Results_LongestSustainedAttention");
  Label& total = AddTime(times, "Results_TotalTimeInAttention");
  Label& smallRemark = kit::Plain(words, {}, {.rich = true});

  Node& buttons = kit::Row(card, {.gap = theme::GAP, .stretch = true});
  kit::SecondaryButton(buttons, "Game_Menu", {.icon = "menu", .rect = Rect::Grow()}).OnClick(&Results::BackToMenu);
  kit::SecondaryButton(buttons, "Game_PlayAgain", {.icon = "replay", .rect = Rect::Grow(1.1f)})
      .OnClick(&Results::RestartLevel);
  // This button and the next have the same weight because ShowLayout shows just one of them at a
  // time: the row is shared 1 : 1.1 : 1.3 in either case.
  Button& proceed = kit::PrimaryButton(buttons, "Game_RideOn", {.icon = "directions_bike", .rect = Rect::Grow(1.3f)});
  proceed.OnClick(&Results::ProceedToActivitySelection);
  Button& home = kit::PrimaryButton(buttons, "Game_BackToCentre", {.icon = "home", .rect = Rect::Grow(1.3f)});
  // One click does two things: the handler lets the activity drop its dependencies, and the
  // LoadSceneButton on the same node leads to the hub scene.
  home.OnClick([] { BrainTrainingActivity::instance->RemoveDependencies(); }).node().Add<LoadSceneButton>(HubScene());
  return root.Add<Results>(Results::Widgets{icon, category, place, outcome, header, remark, level, times, longest,
                                            total, smallRemark, proceed.node(), home.node()});
}

Node& BuildInstructions(Node& layer, const std::vector<InstructionPage>& pages) {
  const auto [root, card] = kit::Dialog(layer, "Instructions", {.width = 960, .padding = {32, 20}, .gap = 12});
  Label& header = kit::Title(card, "Game_HowToPlay");
  Node* row = nullptr;
  const auto arrows = AddPager(card, [&row](Node& pager) {
    // The view with the mask stays in place, while its child holds all the pictures, so moving
    // that one node slides the pages. `row` is set from here on, as AddPager has run this by the
    // time it returns.
    row = &AddNode<Mask>(pager, "View", Rect::Centered({}, PAGE_SIZE)).node().AddChild("Pages");
  });
  Node& dotRow = kit::Row(card, {.gap = 12});
  std::vector<Image*> dots;
  std::vector<std::string> texts;
  for (const InstructionPage& page : pages) {
    // The number of texts so far is the index of this page, so the picture must be placed before
    // its text is pushed. Page 0 lies at x = 0, page 1 at 640 and page 2 at 1280, each one view's
    // width from the last.
    kit::Picture(*row, page.picture, Rect::Centered({PAGE_SIZE.x * static_cast<float>(texts.size()), 0}, PAGE_SIZE));
    dots.push_back(&kit::Panel(dotRow, {.radius = PanelStyle::ROUND}, Rect::Sized(16, 16)));
    texts.push_back(page.textKey);
  }
  Label& text = kit::Plain(card, {}, {.rect = Rect::Sized(0, 140), .rich = true});
  kit::PrimaryButton(card, "Game_GotIt", {.rect = Rect::Sized(320, 0)}).OnClick([&root] { root.SetActive(false); });
  BindPager(
      arrows,
      root.Add<InstructionsManager>(
          InstructionsManager::Widgets{arrows.first.node(), arrows.second.node(), *row, dots, text, header}, texts));
  return root;
}

Node& BuildDebugTools(Node& layer) {
  const auto [root, card] = kit::Dialog(layer, "DebugTools", {.width = 1080, .padding = {32, 24}, .gap = 12});
  kit::Title(card, "Debug_Title");
  kit::Caption(card, "Debug_Hint");
  // A page for each district, and one for needle threading.
  std::vector<Node*> pages;
  const auto arrows = AddPager(card, [&pages](Node& pager) {
    // Sized for two columns and three rows of tiles: 2 * 404 + 12 = 820 wide and 3 * 120 + 2 * 12
    // = 384 high. A page thus has room for six places; a change to the cells or gaps has to change
    // this too.
    Node& holder = pager.AddChild("Pages", Rect::Sized(820, 384));
    // With `<=` this makes one page more than there are location sets. The extra one, at the back,
    // is for needle threading. All of them fill the same holder, one over another.
    while (pages.size() <= LOCATION_SET_COUNT)
      pages.push_back(&kit::Grid(holder, {.cell = {404, 120}, .gap = {12, 12}, .columns = 2}, Rect::Fill()));
  });
  auto& selection = root.Add<GameSelection>(GameSelection::Widgets{arrows.first.node(), arrows.second.node(), pages});
  BindPager(arrows, selection);
  // The handlers keep `index` by value, because the loop variable changes and is gone by the time
  // of a click. `selection` is taken by reference, which is why it is added before the tiles.
  for (int index = 0; index < GAME_LOCATION_COUNT; ++index) {
    const LocationID location{index};
    const std::string name(LocationName(location));
    AddPlaceTile(*pages[SetOf(location)], name, location, CategoryName(CategoryOf(location)))
        .OnClick([&selection, index] { selection.Play(index, false); });
    // Only places of sustained attention get a second tile, which starts the same index with
    // `true` for needle threading.
    if (CategoryOf(location) != Category::Sustained_Attention) continue;
    AddPlaceTile(*pages.back(), "Needle" + name, location, "Debug_NeedleThreading").OnClick([&selection, index] {
      selection.Play(index, true);
    });
  }
  AddLevelSlider(card);
  kit::SecondaryButton(card, "Close", {.rect = Rect::Sized(320, 0)}).OnClick([&root] { root.SetActive(false); });
  return root;
}
