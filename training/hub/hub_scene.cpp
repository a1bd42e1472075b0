/*
 * Builds both hubs on one frame: a header row, an area for pages and a menu component that holds
 * the parts together. The signed-in hub fills it with six tabbed pages, the story's dialogue and
 * the account screens, while the demo adds a single page and no tabs. BuildFrame comes first,
 * since the later steps hang their nodes on what it returns. In either hub, starting a training
 * leads to the menu's ShowConnectionMenu.
 */
#include "training/hub/hub_scene.h"

#include "data/accounts/account_manager.h"
#include "data/screens/account_screens.h"
#include "foundation/audio/bgm_player.h"
#include "foundation/behaviours/triggers.h"
#include "foundation/scenes/load_scene_button.h"
#include "foundation/settings/settings_scene.h"
#include "foundation/text/text_manager.h"
#include "training/hub/connection_scene.h"
#include "training/hub/dashboard/cognition_details_panel.h"
#include "training/hub/dashboard/dashboard_scene.h"
#include "training/hub/history/history_scene.h"
#include "training/hub/hub_kit.h"
#include "training/hub/hub_pages.h"
#include "training/hub/story/dialogue_manager.h"
#include "training/hub/story/dialogue_scene.h"
#include "training/hub/story/dialogue_ui.h"
#include "training/hub/tamsel_center_menu.h"

namespace {

constexpr Seconds MENU_DELAY = 0.1f;
constexpr float TAB_BAR_HEIGHT = 80;

// What both hubs are made of.
struct HubFrame {
  Node& stage;
  TamselCenterMenu& menu;
  // A row: whatever is added after its first child stands at the right.
  Node& header;
  Node& pageArea;

  // Only makes the node. The page must also be handed to HubPages::AddPage, or it takes no part in
  // the switching.
  Node& AddPage(const char* name) const {
    Node& page = pageArea.AddChild(name, Rect::Fill());
    page.Add<kit::PopIn>();
    return page;
  }
};

HubFrame BuildFrame(Node& root, bool isDemo) {
  root.Add<BgmPlayer>(BgmPlayer::Pieces{"hub"});
  auto& menu = root.Add<TamselCenterMenu>();
  Node& stage = kit::Stage(root, "shell/lawn_backdrop");
  Node& column = kit::Column(stage, {.gap = theme::GAP, .padding = theme::MARGIN, .stretch = true}, Rect::Fill());
  column.name = "Menu";
  Node& header = kit::Row(column, {.gap = 12}, Rect::Sized(0, theme::CONTROL_HEIGHT));
  Node& pageArea = column.AddChild("Pages", Rect::Grow());
  // The menu is created before its parts because the connection panel needs a reference to it. Its
  // `ui` can therefore be filled in only here, and BuildPages relies on it for the column and the
  // pages.
  menu.ui = {column, root.Add<HubPages>(), root.Add<DelayEnable>(MENU_DELAY),
             BuildConnectionPanel(stage, menu, isDemo)};
  return {stage, menu, header, pageArea};
}

// A round picture and a line of text at the header's left.
std::pair<Image*, Node*> AddNamePlate(Node& header, const char* picture) {
  Node& plate = kit::Pill(header, Rect::Sized(0, theme::CONTROL_HEIGHT));
  plate.Get<Row>()->options.padding = {6, 28, 0, 0};
  plate.Get<Image>()->shadow = 8;
  Image& image = kit::Picture(plate, picture, Rect::Sized(60, 60));
  // The spacer takes up the free width, so the name plate has to be added before the header's
  // buttons for them to stand at the right.
  kit::Spacer(header);
  return {&image, &plate};
}

Button& AddHeaderButton(Node& header, const char* key, const char* icon) {
  Button& button = kit::SecondaryButton(header, key, {.icon = icon, .textSize = theme::CAPTION_SIZE});
  button.node().Get<Image>()->SetStyle({.color = theme::CARD, .radius = theme::CONTROL_HEIGHT / 2, .shadow = 8});
  return button;
}

void AddSettings(const HubFrame& hub, const std::string& webSite) {
  SettingsUI& settings = AddSettingsWindow(hub.stage.scene().root(), {.webSite = webSite});
  AddHeaderButton(hub.header, "Hub_Settings", "settings").OnClick(settings, &SettingsUI::ShowWindow);
}

// Looks the profile up at each call. Without a profile the greeting is made with an empty name.
std::string Greeting() {
  const UserProfile* user = AccountManager::instance->GetUserProfile();
  return Localized("Hub_Hello", user ? user->GetShownName() : "");
}

// The chosen tab's face covers the plain one.
Node& AddTab(const HubFrame& hub, Node& bar, const char* pageName, const char* key, const char* icon) {
  Button& tab = kit::Tile(bar, key, Rect::Grow(1, {0, theme::TOUCH_SIZE}), {.color = CLEAR});
  const auto addFace = [&](Color ground, Color ink) -> Node& {
    Node& face = kit::Row(tab.node(), {.gap = 8, .padding = {8, 0}}, Rect::Fill());
    face.Add<Image>(PanelStyle{.color = ground, .radius = PanelStyle::ROUND});
    kit::Icon(face, icon, 32, ink);
    kit::Body(face, key, {.size = 24, .color = ink, .bold = true, .oneLine = true}).node().name = "Text";
    return face;
  };
  // The plain face goes in first, so that the second one is drawn over it. HubPages switches only
  // the second, which is passed as the page's mark.
  addFace(CLEAR, theme::PRIMARY);
  Node& page = hub.AddPage(pageName);
  HubPages& pages = *hub.menu.ui.pages;
  pages.AddPage(page, &addFace(theme::PRIMARY, WHITE));
  // The references are to the component and the node in the scene, not to `hub`, so the handler
  // still works when the builder has returned.
  tab.OnClick([&pages, &page] { pages.Show(page); });
  return page;
}

void BuildPages(const HubFrame& hub) {
  // Added to the menu's column after the header and the page area, which puts the tabs at the
  // bottom.
  Node& bar = kit::Row(*hub.menu.ui.menuObj, {.gap = 12, .padding = 8}, Rect::Sized(0, TAB_BAR_HEIGHT));
  bar.Add<Image>(PanelStyle{.color = theme::CARD, .radius = TAB_BAR_HEIGHT / 2, .shadow = 14});
  // The home tab has to be the first one added, since HubPages takes its first page for home. Its
  // contents wait until the cognition panel exists, because a category chosen at home opens that
  // panel.
  Node& home = AddTab(hub, bar, "Home", "Hub_Home", "home");
  Node& mind = AddTab(hub, bar, "Cognition", "Hub_Mind", "psychology");
  CognitionDetailsPanel& cognition = BuildCognitionPage(mind);
  // Binds the menu component itself. Capturing `hub` by reference would leave the handler with a
  // frame that is gone once the scene is built.
  const Action startTraining = [&menu = hub.menu] { menu.ShowConnectionMenu(); };
  const auto showCategory = [&cognition, &mind, &pages = *hub.menu.ui.pages](Category category) {
    // The page is shown first, since enabling it makes it fill itself in. The chosen category is
    // set after that.
    pages.Show(mind);
    cognition.SetContents(category);
  };
  BuildHomePage(home, {startTraining, showCategory});
  BuildPhysicalPage(AddTab(hub, bar, "Physical", "Hub_Body", "favorite"));

  // The pools are in place before the history page, whose rows come from them.
  AddHistoryPools(hub.stage.scene().root());
  BuildHistoryPage(AddTab(hub, bar, "History", "Hub_History", "history"));
  BuildComparisonPage(AddTab(hub, bar, "Comparison", "Hub_Compare", "compare_arrows"));
  BuildSchedulePage(AddTab(hub, bar, "TrainingUI", "Hub_Schedule", "event"), startTraining);
}

}  // namespace

void BuildHubScene(Node& root, const std::string& webSite) {
  const HubFrame hub = BuildFrame(root, false);
  BuildPages(hub);
  root.Add<DialogueManager>();
  hub.menu.ui.dialogueUI = BuildDialoguePanel(hub.stage, hub.menu);

  const auto [avatar, plate] = AddNamePlate(hub.header, "accounts/avatar_none");
  ShowUserAvatarOn(avatar->node());
  // The greeting is held to 440 wide and cut with an ellipsis, so that a long name does not push
  // the header's buttons aside.
  kit::Live(*plate, Greeting, {.size = theme::HEADING_SIZE, .bold = true, .rect = {.maxWidth = 440}}).ellipsis = true;
  const AccountScreens account = BuildAccountScreens(kit::Layer(root, "Account", theme::layer::MENU));
  AddHeaderButton(hub.header, "Hub_Profile", "person").OnClick(account.openProfile);
  AddSettings(hub, webSite);
  AddHeaderButton(hub.header, "Hub_SignOut", "logout").OnClick(account.signOut);
}

void BuildDemoHubScene(Node& root, const std::string& webSite) {
  const HubFrame hub = BuildFrame(root, true);
  kit::Heading(*AddNamePlate(hub.header, "shell/logo").second, "Hub_DemoTitle", {.oneLine = true});
  AddSettings(hub, webSite);
  AddHeaderButton(hub.header, "Hub_ExitDemo", "logout").node().Add<LoadSceneButton>(SCENE::Login);

  Node& home = hub.AddPage("Home");
  // There is no tab bar here, so the page has no mark to show along with it.
  hub.menu.ui.pages->AddPage(home);
  BuildDemoHomePage(home, [&menu = hub.menu] { menu.ShowConnectionMenu(); });
}
