/*
 * Builds the HUD, banner, start and pause menus, instructions, debug tools and adjust popup of a
 * game, and wires their buttons to one menu component. The local functions each make a part and
 * return references into the node tree. BuildInActivityMenu passes these to the menu and binds the
 * clicks afterwards, since the handlers need the menu to exist. One WaysOut gathers the leaving
 * buttons from three places, and returns them as lists that the menu shows or hides.
 */
#include "training/activity/panels/menu_scene.h"

#include "devices/attention/attention_scene.h"
#include "devices/indicators/indicators_scene.h"
#include "foundation/controls/button_secret_scene.h"
#include "foundation/kit/kit.h"
#include "foundation/scenes/load_scene_button.h"
#include "foundation/startup/application_manager.h"
#include "training/activity/panels/adjust_popup_scene.h"
#include "training/activity/panels/debug_selectors.h"
#include "training/activity/panels/panels_scene.h"
#include "training/session/way_home.h"

namespace {

using Menu = BrainTraining_InActivityMenu;

// The strip is given a height that is meant for a board.
constexpr float STRIP_SCALE = 0.72f;

// Makes another node invisible for as long as its own node is enabled. It changes the opacity, so
// the other node stays active. It holds a reference to that node's group, so the other node must
// live at least as long.
class HidesWhileShown final : public Component {
 public:
  explicit HidesWhileShown(Node& hidden) : group(hidden.Add<OpacityGroup>()) {}

 private:
  void OnEnable() override { group.alpha = 0; }
  void OnDisable() override { group.alpha = 1; }

  OpacityGroup& group;
};

// The parts of the bar that the menu is wired to. They live in the node tree, so this struct can
// go once the wiring is done.
struct Hud {
  Button& pause;
  Node& readouts;
  Label &level, &score, &round, &attention;
  VudoziderAttentionReader& reader;
  Button& strip;
};

Hud AddHud(Node& layer, bool showsLevelAndScore) {
  const Rect top{anchor::TOP_LEFT, anchor::TOP_RIGHT, anchor::TOP, {}, {0, HUD_HEIGHT}};
  Node& bar = kit::Row(layer, {.gap = 12, .padding = {theme::GAP, 0}}, top);
  Button& pause = kit::IconButton(bar, "Pause", "pause");
  // Takes up the free width, which pushes the attention read-out to the far end.
  Node& readouts = kit::Row(bar, {.gap = 12, .align = anchor::LEFT}, Rect::Grow());
  Label& level = AddReadout(readouts, "Game_Level");
  Label& score = AddReadout(readouts, "Game_Score");
  // The parent is the whole read-out, so the caption goes with its figure. Hidden ones are built
  // all the same, because the menu holds references to both labels.
  for (Label* figure : {&level, &score}) figure->node().parent()->SetActive(showsLevelAndScore);
  Label& round = AddReadout(readouts, "Game_RoundLabel");

  Label& attention = AddReadout(bar, "Game_Attention");
  attention.node().rect.size.x = 58;
  Button& strip = kit::Tile(*attention.node().parent(), "AttentionStrip", Rect::Sized(112, theme::TOUCH_SIZE), {CLEAR});
  // The strip was added after the figure, so the figure is brought to the front again.
  attention.node().BringToFront();
  VudoziderAttentionReader& reader = AddAttentionStrip(strip.node(), {.scale = Vec2(STRIP_SCALE)});
  return {pause, readouts, level, score, round, attention, reader, strip};
}

BannerMessage& AddBanner(Node& layer, Vec2 position) {
  Node& card = kit::Card(layer, {.rect = {.position = position, .minSize = {520, 0}, .maxWidth = 940},
                                 .padding = {48, 32},
                                 .gap = 10,
                                 .stretch = false});
  card.name = "Banner";
  card.SetActive(false);
  Image& ground = *card.Get<Image>();
  // The banner can show during play, so it lets touches through to what lies beneath.
  ground.catchesPointer = false;
  ground.border = 6;
  ground.borderColor = theme::HIGHLIGHT;
  // Picture and texts start out empty; ShowBannerMessage fills them before it switches the card
  // on.
  Image& icon = kit::Picture(card, {}, Rect::Sized(120, 120));
  Label& message = kit::Plain(card, {}, {.size = 36, .bold = true, .rich = true});
  Label& subMessage = kit::Plain(card, {}, {.size = 28, .color = theme::SECOND_TEXT, .rich = true});
  auto& transition = card.Add<TweenController>(TweenSettings::Pop(TweenSettings::DEFAULT_DURATION));
  return card.Add<BannerMessage>(BannerMessage::Widgets{transition, message, subMessage, icon});
}

// The buttons that leave the game, of which the menu shows the one that fits.
class WaysOut {
 public:
  // Adds both kinds of button wherever it is called; the menu's OnEnable then shows the kind that
  // fits the demo setting.
  void AddTo(Node& parent, bool asksFirst) {
    Add(parent, "Game_BackToCentre", SCENE::TamselCenter, asksFirst, toHub);
    // Leaves without a question, even where the other button asks one.
    Add(parent, "Game_ExitDemo", SCENE::Login, false, outOfDemo).node().name = "ExitModule";
  }

  void Bind(Menu& menu) const {
    for (LoadSceneButton* loader : loaders) {
      // Where a question comes first, Quit hangs on the shield's button1Action. On the click
      // itself it would block the menu and release the game before the player has answered.
      auto& quits = loader->hasConfirmationShield ? loader->button1Action : loader->node().Get<Button>()->e_OnClick;
      quits.Add(menu, &Menu::Quit);
    }
  }

  std::vector<Node*> toHub, outOfDemo;

 private:
  Button& Add(Node& parent, std::string key, SCENE scene, bool asksFirst, std::vector<Node*>& kind) {
    Button& button = kit::TextButton(parent, std::move(key), {.icon = "home"});
    // The component belongs to its button's node and only a pointer is kept here, so this object
    // may go after Bind.
    auto& loader = *loaders.emplace_back(&button.node().Add<LoadSceneButton>(scene));
    loader.hasConfirmationShield = asksFirst;
    loader.confirmationMessage = "Game_LeaveQuestion";
    kind.push_back(&button.node());
    return button;
  }

  std::vector<LoadSceneButton*> loaders;
};

struct StartMenu {
  Node& root;
  Button &emblem, &start, &instructions, &debug;
};

StartMenu AddStartMenu(Node& layer, const GameScene& game, WaysOut& waysOut) {
  const auto [root, card] = kit::Dialog(layer, "StartMenu", {.width = 1040, .gap = theme::MARGIN});
  Node& top = kit::Row(card, {.gap = 20});
  // A button and not a bare picture, because BuildInActivityMenu hangs the ButtonSecret on it.
  Button& emblem = kit::Tile(top, "Emblem", Rect::Sized(112, 112), {CLEAR}, "");
  kit::Picture(emblem.node(), PlacePicture(game.location), Rect::Fill());
  Node& names = kit::Column(top, {.stretch = true}, Rect::Grow());
  kit::Title(names, game.titleKey, {.align = anchor::LEFT, .oneLine = true});
  Node& details = kit::Row(names, {.gap = 10, .align = anchor::LEFT});
  kit::Body(details, PlaceNameKey(game.location), {.color = theme::SECOND_TEXT});
  kit::Picture(details, CategoryPicture(CategoryOf(game.location)), Rect::Sized(40, 40));
  kit::Body(details, CategoryName(CategoryOf(game.location)), {.color = theme::SECOND_TEXT});
  Button& debug = kit::IconButton(top, "Debug", "build", {.color = theme::SECOND_TEXT});

  Node& body = kit::Row(card, {.gap = 32});
  // The picture of the last instruction page. The game must have at least one page, since back()
  // on an empty list is undefined.
  kit::Picture(body, game.instructions.back().picture, Rect::Sized(576, 324));
  Node& buttons = kit::Column(body, {.gap = theme::GAP, .stretch = true}, Rect::Grow());
  Button& start =
      kit::PrimaryButton(buttons, "Game_Start", {.icon = "play_arrow", .rect = Rect::Sized(0, 104), .textSize = 34});
  Button& instructions = kit::SecondaryButton(buttons, "Game_HowToPlay", {.icon = "help_outline"});
  // No game is under way yet, so leaving needs no question.
  waysOut.AddTo(buttons, false);
  return {root, emblem, start, instructions, debug};
}

struct PauseMenu {
  Node& root;
  Button &resume, &instructions, &restart, &toMenu;
};

PauseMenu AddPauseMenu(Node& layer, WaysOut& waysOut) {
  const auto [root, card] = kit::Dialog(layer, "PauseMenu", {.width = 520, .gap = 14});
  Node& top = kit::Row(card);
  kit::Title(top, "Game_Paused", {.align = anchor::LEFT, .rect = Rect::Grow(), .oneLine = true});
  AddHeadbandLights(top);
  // Braces evaluate from left to right, so the buttons join the card in the order written here.
  // Moving a line also moves its button, and must match the order of the struct's members.
  const PauseMenu menu{root,
                       kit::PrimaryButton(card, "Game_Resume", {.icon = "play_arrow", .rect = Rect::Sized(0, 88)}),
                       kit::SecondaryButton(card, "Game_HowToPlay", {.icon = "help_outline"}),
                       kit::SecondaryButton(card, "Game_Restart", {.icon = "replay"}),
                       kit::SecondaryButton(card, "Game_Menu", {.icon = "menu"})};
  // A game is under way here, so the way back to the centre asks first.
  waysOut.AddTo(card, true);
  return menu;
}

}  // namespace

MenuParts BuildInActivityMenu(Node& root, const GameScene& game) {
  Node& node = root.AddChild("InActivityMenu");
  Node& hudLayer = kit::Layer(node, "Hud", theme::layer::HUD);
  const Hud hud = AddHud(hudLayer, game.showsLevelAndScore);
  BannerMessage& banner = AddBanner(hudLayer, game.bannerPosition);

  Node& layer = kit::Layer(node, "Menus", theme::layer::MENU);
  WaysOut waysOut;
  const StartMenu start = AddStartMenu(layer, game, waysOut);
  const PauseMenu pause = AddPauseMenu(layer, waysOut);
  Node& instructions = BuildInstructions(layer, game.instructions);
  Node& debugTools = BuildDebugTools(layer);
  const AdjustPopup adjust = AddAdjustPopup(layer);
  // Must come before the menu is made: the menu copies the two button lists, and a button added
  // later would never be shown or hidden by it.
  waysOut.AddTo(adjust.answers, true);

  // Filled by position, so the order must be that of Widgets. Score comes before level here, while
  // Hud has level first, and two swapped labels would still compile.
  auto& menu = node.Add<Menu>(Menu::Widgets{banner, hud.reader, start.root, pause.root, instructions, waysOut.toHub,
                                            waysOut.outOfDemo, hud.score, hud.level, hud.round, hud.attention,
                                            *hud.round.node().parent(), start.debug.node(), adjust.watchdog});
  // Behind the start menu the read-outs have nothing to tell yet.
  start.root.Add<HidesWhileShown>(*hud.pause.node().parent());
  hud.pause.OnClick(menu, &Menu::Pause);
  hud.strip.OnClick(menu, &Menu::ToggleEEGButton);
  start.start.OnClick(menu, &Menu::StartMinigame);
  pause.resume.OnClick(menu, &Menu::Resume);
  pause.restart.OnClick(menu, &Menu::Restart);
  pause.toMenu.OnClick(menu, &Menu::ReturnToMenu);
  adjust.ok.OnClick(menu, &Menu::CloseAdjustPopup);
  // Both menus open the same instructions panel, which is built once.
  for (Button* button : {&start.instructions, &pause.instructions})
    button->OnClick([&menu] { menu.ShowInstructions(true); });
  waysOut.Bind(menu);

  // Given to both the debug button and the emblem. It holds the node by reference, which outlasts
  // this function as part of the tree.
  const auto openDebugTools = [&debugTools] {
    GameSelection::UpdateDebugStatus();
    debugTools.SetActive(true);
  };
  start.debug.OnClick(openDebugTools);
  // With a session, the debug button is hidden until debug play is on; the emblem offers a way to
  // the tools before that, behind the access code.
  start.emblem.node().Add<ButtonSecret>(AddAccessCodeGuard(root, ApplicationManager::instance->accessCode),
                                        openDebugTools);
  // This way out uses no LoadSceneButton, so Bind does not cover it and Quit has to be called
  // here, before the change of scene.
  AddDevicePrompts(root, [&menu] {
    menu.Quit();
    ReturnToHub();
  });
  return {menu, hud.readouts};
}
