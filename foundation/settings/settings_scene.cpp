/*
 * Builds the settings window: a home page with a menu and a sound card, a language panel, and
 * panels that the caller fills. AddSettingsWindow makes the panels first, as SettingsUI takes them
 * in its constructor, and wires up the buttons afterwards, since their handlers need the finished
 * SettingsUI. The handlers hold it by reference and so count on it living as long as the buttons,
 * which sit in the same window.
 */
#include "foundation/settings/settings_scene.h"

#include "foundation/controls/browse_web.h"
#include "foundation/kit/kit.h"
#include "foundation/localized/localized_image_ui.h"
#include "foundation/pool/object_pool_handler.h"
#include "foundation/settings/sound_controls.h"
#include "foundation/settings/text_search.h"

namespace {

using enum SettingsUI::SETTINGSTATE;

constexpr float MENU_ENTRY_HEIGHT = 88, LOGO_SIZE = 180;
constexpr float LANGUAGE_ENTRY_HEIGHT = 94, LANGUAGE_GAP = 12;
constexpr int LANGUAGE_COLUMNS = 3;

// Returns the card, not the heading row, so that what callers add lands in the card itself.
Node& AddHeadedCard(Node& parent, std::string key, std::string icon) {
  Node& card = kit::Card(parent, {.rect = Rect::Grow(), .align = anchor::TOP});
  Node& heading = kit::Row(card, {.gap = theme::GAP, .padding = {0, 0, 0, 8}, .align = anchor::LEFT});
  kit::Badge(heading, std::move(icon), theme::PRIMARY);
  kit::Heading(heading, std::move(key), {.align = anchor::LEFT});
  return card;
}

void AddSoundCard(Node& parent) {
  Node& card = AddHeadedCard(parent, "Settings_Sound", "music_note");
  kit::Body(card, "Settings_Volume", {.align = anchor::LEFT});
  Node& scale = kit::Row(card, {.gap = 8});
  kit::Icon(scale, "volume_mute", 44);
  Slider& volume = kit::Slider(scale, "Volume", Rect::Grow());
  // Splits the 0 to 1 volume into 20 steps.
  volume.step = 0.05f;
  kit::Icon(scale, "volume_up", 44);
  kit::Divider(card);
  card.Add<SoundControls>(volume, kit::Switch(card, "Settings_Mute", Rect::Sized(0, MENU_ENTRY_HEIGHT)));
  kit::Picture(card, "shell/radio", Rect::Grow());
}

Button& AddMenuEntry(Node& menu, std::string key, std::string icon, Color color = theme::PRIMARY) {
  return kit::ListButton(menu, std::move(key),
                         {.icon = std::move(icon), .rect = Rect::Sized(0, MENU_ENTRY_HEIGHT), .color = color});
}

// A builder for the object pool: it makes a blank entry, whose texts stay empty until
// InitializeLanguageButton sets them.
Node& BuildLanguageEntry(Node& holder) {
  // Silent here: an entry sounds when it becomes the selected one.
  Button& button = kit::Tile(holder, "Language", {}, {WHITE, theme::BUTTON_RADIUS, 2, theme::LINE}, "");
  Node& entry = button.node();
  entry.Add<Row>(StackOptions{.gap = 8, .padding = {theme::MARGIN, theme::GAP, 0, 0}});
  Node& names = kit::Column(entry, {.stretch = true}, Rect::Grow());
  Label& ownName = kit::Plain(names, {}, {.size = 28, .bold = true, .align = anchor::LEFT, .oneLine = true});
  Label& translated = kit::Plain(names, {}, {.size = theme::CAPTION_SIZE, .align = anchor::LEFT, .oneLine = true});
  Node& tick = kit::Icon(entry, "check_circle", 40, WHITE).node();
  // The colours pair up by state: white text and a white tick on the primary colour when selected,
  // the theme's text colour on white otherwise.
  entry.Add<LanguageButton>(LanguageButton::Widgets{button, *entry.Get<Image>(), ownName, translated, tick},
                            LanguageButton::Colors{theme::PRIMARY, WHITE, WHITE, theme::TEXT});
  return entry;
}

struct LanguagePanel {
  Node& root;
  InputField& search;
  Node& list;
  Node& noMatch;
};

LanguagePanel AddLanguagePanel(Node& content) {
  Node& card = kit::Card(content, {.rect = Rect::Fill(), .padding = theme::MARGIN, .align = anchor::TOP});
  InputField& search = kit::Input(card, {.hint = "Settings_Search", .icon = "search"});
  // Seven entries, for example, fill three rows: 3 times 94 plus 2 gaps of 12 makes 306 in height.
  Node& list =
      kit::Grid(card, {.cell = {0, LANGUAGE_ENTRY_HEIGHT}, .gap = Vec2(LANGUAGE_GAP), .columns = LANGUAGE_COLUMNS});
  Node& noMatch = kit::Column(card, {.gap = theme::GAP}, Rect::Grow());
  kit::Icon(noMatch, "translate", 96, theme::MUTED);
  kit::Body(noMatch, "Settings_NoMatch", {.color = theme::SECOND_TEXT});
  noMatch.SetActive(false);
  // The count follows LANGUAGES, so a new language needs no change here.
  ObjectPoolHandler::Of(content).AddPool({PoolType::LanguageChoice, BuildLanguageEntry, LANGUAGES.size()});
  return {card, search, list, noMatch};
}

// The lambdas copy the panel struct, as it is a local of AddSettingsWindow, while the nodes it
// refers to live on in the window. Each click on the opener empties the search field, so an
// earlier search does not linger.
void BindLanguagePanel(const LanguagePanel& panel, Button& opener, SettingsUI& ui) {
  auto& search = panel.root.Add<TextSearch>(panel.search, ui);
  panel.search.e_OnValueChanged.Add(search, &TextSearch::UpdateSearchResults);
  // The notice shows when a search leaves nothing, and goes when one leaves an entry.
  search.e_OnSearched.Add(panel.noMatch, [panel](bool anyLeft) { panel.noMatch.SetActive(!anyLeft); });
  opener.OnClick([panel, &ui] {
    ui.ShowPanel(LANGUAGE_VIEW);
    panel.search.SetText({});
    ui.SelectLanguage();
  });
}

// Gives an empty handle when the caller builds nothing. FillMenu tests the same option, so no menu
// entry leads to a panel that was not built.
Handle<Node> AddCallersPanel(Node& content, const std::function<void(Node&)>& build) {
  if (!build) return {};
  Node& panel = content.AddChild("Panel", Rect::Fill());
  build(panel);
  return panel;
}

void FillMenu(Node& menu, const SettingsWindowOptions& options, SettingsUI& ui) {
  if (options.buildProfile)
    AddMenuEntry(menu, "Settings_Profile", "person").OnClick([&ui] { ui.ShowPanel(PROFILE_VIEW); });
  if (!options.webSite.empty()) {
    Button& link = AddMenuEntry(menu, "Settings_WebSite", "open_in_new");
    link.OnClick(link.node().Add<BrowseWeb>(options.webSite), &BrowseWeb::BrowseURL);
  }
  // The end of the menu holds either the delete entry or, without one, the logo.
  if (options.buildDeleteAccount) {
    kit::Spacer(menu);
    AddMenuEntry(menu, "Settings_DeleteAccount", "delete_forever", theme::NEGATIVE).OnClick([&ui] {
      ui.ShowPanel(DELETE_ACCOUNT);
    });
  } else {
    // The room grows, while the logo in it keeps its 180 by 180. The picture gets no image name
    // here, as ChineseImageChanger is given both.
    Node& logo = kit::Picture(menu.AddChild("Room", Rect::Grow()), {}, Rect::Sized(LOGO_SIZE, LOGO_SIZE)).node();
    logo.Add<ChineseImageChanger>("shell/logo", "shell/logo_china");
  }
}

}  // namespace

SettingsUI& AddSettingsWindow(Node& root, const SettingsWindowOptions& options) {
  Node& layer = kit::Layer(root, "SettingsLayer", theme::layer::MENU);
  Node& window = layer.AddChild("SettingsWindow", Rect::Fill());
  window.SetActive(false);
  window.Add<kit::PopIn>();
  const kit::PageParts page = kit::Page(window, "Page", "");

  Node& home = kit::Row(page.content, {.gap = theme::MARGIN, .stretch = true}, Rect::Fill());
  Node& menu = AddHeadedCard(home, "Settings_General", "tune");
  Button& language = AddMenuEntry(menu, "Settings_Language", "language");
  Label& currentLanguage = kit::Plain(language.node(), {}, {.color = theme::PRIMARY, .oneLine = true});
  AddSoundCard(home);
  const LanguagePanel languages = AddLanguagePanel(page.content);

  auto& ui = window.Add<SettingsUI>(SettingsUI::Widgets{
      .settingsPanels = {{"Settings", home},
                         {"Settings_Profile", AddCallersPanel(page.content, options.buildProfile)},
                         {"Settings_Language", languages.root},
                         {"Settings_DeleteAccount", AddCallersPanel(page.content, options.buildDeleteAccount)}},
      .HeaderText = page.title,
      .languageChoiceContainer = languages.list,
      .currLanguageText = currentLanguage});
  ui.ShowPanel(HOME);
  BindLanguagePanel(languages, language, ui);
  FillMenu(menu, options, ui);
  // One button serves all panels: on home it closes the window, anywhere else it goes back to
  // home.
  page.back.OnClick([&ui] { ui.currentState == HOME ? ui.CloseWindow() : ui.ShowPanel(HOME); });
  return ui;
}
