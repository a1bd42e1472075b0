/*
 * Builds the widget trees of the headband and sensor searches and attaches the components that run
 * them. AddSearch makes the common layout and returns references into it; each builder then adds
 * its own extras, creates its ScanDeviceUI subclass and binds the buttons. Which panel is visible
 * is not settled here but by the component once the screen is enabled.
 */
#include "devices/pairing/search_scene.h"

#include "devices/connection/magene_connection_manager.h"
#include "devices/pairing/saved_device_ui.h"
#include "devices/qr/qr_scanner_scene.h"
#include "foundation/kit/kit.h"

namespace {

constexpr float PANEL_WIDTH = 780, LIST_HEIGHT = 320;

// What differs between the two searches: text keys and picture names. The hint appears both while
// searching and when nothing was found.
struct SearchWords {
  const char *titleKey, *searchingKey, *nothingFoundKey, *hintKey, *promptKey, *hintPicture, *picture;
};
// "SelectKB" is only the starting prompt here; ScanVudozIderUI sets the prompt again after each
// search.
constexpr SearchWords HEADBAND_WORDS{"Headband_Search",    "Headband_Searching", "Headband_NothingFound",
                                     "Headband_WakeHint",  "SelectKB",           "devices/switch_on",
                                     HEADBAND_KIND.picture};
constexpr SearchWords SENSOR_WORDS{"Sensor_Search", "Sensor_Searching",        "Sensor_NothingFound", "Sensor_WakeHint",
                                   "Sensor_Select", "devices/sensor_on_crank", SENSOR_KIND.picture};

// The references point into the tree under the screen node, so they remain usable after AddSearch
// returns, for as long as that tree lives.
struct SearchParts {
  ScanDeviceUI::Widgets widgets;
  Node& page;
  Button &back, &searchAgain, &proceed;
  Label& prompt;
};

Node& AddPanel(Node& parent, const char* name) {
  Node& card = kit::Card(parent, {.width = PANEL_WIDTH, .gap = 20, .stretch = false});
  card.name = name;
  return card;
}

Node& AddWaiting(Node& parent, const char* key) {
  Node& row = kit::Row(parent);
  kit::Spinner(row, 44);
  kit::Heading(row, key);
  return row;
}

// The component must be added after this returns, since its widgets are references and have to
// exist when it is constructed.
SearchParts AddSearch(Node& screen, Node& homeScreen, const SearchWords& words) {
  const kit::PageParts page = kit::Page(screen, "Search", words.titleKey);
  // The title stays where it is while the back button is away.
  Node& backPlace = page.header.AddChild("BackPlace", page.back.node().rect);
  // The empty place takes the first slot in the header with the button's own rect, and the button
  // moves inside it. Hiding the button then leaves the slot filled.
  backPlace.SetSiblingIndex(0);
  page.back.node().SetParent(backPlace);

  // Both panels share this parent, so the component can hide them together and choose between them
  // separately.
  Node& searchStatus = page.content.AddChild("SearchStatus", Rect::Fill());
  Node& searching = AddPanel(searchStatus, "Searching");
  kit::Picture(searching, "devices/searching", Rect::Sized(320, 320));
  AddWaiting(searching, words.searchingKey);
  kit::Body(searching, words.hintKey);
  Node& nothing = AddPanel(searchStatus, "NothingFound");
  kit::Picture(nothing, words.hintPicture, Rect::Sized(512, 288));
  kit::Heading(nothing, words.nothingFoundKey);
  kit::Body(nothing, words.hintKey);
  Button& searchAgain = kit::PrimaryButton(nothing, "Device_SearchAgain", {.icon = "refresh"});

  Node& found = kit::Card(page.content, {.width = PANEL_WIDTH, .gap = 20});
  found.name = "Found";
  Label& prompt = kit::Heading(found, words.promptKey);
  ScrollView& list = kit::Scroll(found, {});
  // Limits the list's height, so that many devices scroll inside the card instead of stretching
  // it.
  list.maxLength = LIST_HEIGHT;

  Node& status = AddPanel(page.content, "ConnectionStatus");
  kit::Picture(status, words.picture, Rect::Sized(400, 250));
  Label& name = kit::Plain(status, {}, {.color = theme::SECOND_TEXT, .oneLine = true});
  Node& connecting = AddWaiting(status, "Connecting");
  Node& connected = kit::Column(status, {.gap = 20});
  Node& news = kit::Row(connected);
  kit::Mark(news, true);
  kit::Heading(news, "Connected");
  // It sits inside the connected column, so it cannot be pressed while the connection is still
  // being made.
  Button& proceed = kit::PrimaryButton(connected, "Proceed", {.rect = {.minSize = {280, 0}}});

  // Added after the page so that it lies over it and catches taps without being seen.
  Node& blocker = kit::Veil(screen, "InputBlocker", CLEAR);
  // The order must follow the members of ScanDeviceUI::Widgets. Most of them are plain Node
  // references, so two that are swapped would still compile and show the wrong panel.
  return {{list.content(), found.Add<OpacityGroup>(), blocker, page.back.node(), searchStatus, searching, nothing,
           status, connecting, connected, name, homeScreen},
          page.root,
          page.back,
          searchAgain,
          proceed,
          prompt};
}

// Back and proceed both lead home; the component's handler also lowers the input blocker on the
// way.
void Bind(const SearchParts& parts, ScanDeviceUI& ui) {
  parts.back.OnClick(ui, &ScanDeviceUI::GoBackToHomeScreen);
  parts.proceed.OnClick(ui, &ScanDeviceUI::GoBackToHomeScreen);
  parts.searchAgain.OnClick(ui, &ScanDeviceUI::PopulateScannedDevices);
}

}  // namespace

ScanVudozIderUI& BuildHeadbandSearch(Node& screen, Node& homeScreen) {
  const SearchParts parts = AddSearch(screen, homeScreen, HEADBAND_WORDS);
  Button& useQr =
      kit::SecondaryButton(kit::Row(parts.widgets.foundDevicesPanel.node()), "QR_Scan", {.icon = "qr_code_scanner"});
  // The scanner is attached to the screen but fades only the page, so it stays visible while the
  // page is transparent. It shares the device name label, which it fills with the scanned address.
  auto& scanner = AddQrScanner(screen, parts.page.Add<OpacityGroup>(), parts.widgets.connectedDeviceUI);
  useQr.OnClick(scanner, &VudoziderQRScanner::TryOpenScanner);
  // The row around the QR button is passed rather than the button, so that no empty row is left
  // when it is hidden.
  auto& ui = screen.Add<ScanVudozIderUI>(*VudozIderConnectionManager::instance, parts.widgets, *useQr.node().parent(),
                                         parts.prompt);
  Bind(parts, ui);
  // A second handler on the same button: Bind has already wired the way home, and this one opens
  // the contact check, which SavedVudozIderUI holds back while the search is open.
  parts.proceed.OnClick([] { SavedVudozIderUI::TryOpenContactCheck(); });
  return ui;
}

ScanMageneUI& BuildSensorSearch(Node& screen, Node& homeScreen) {
  const SearchParts parts = AddSearch(screen, homeScreen, SENSOR_WORDS);
  Node& found = parts.widgets.foundDevicesPanel.node();
  // Moved to the front so that the picture stands above the heading and the list.
  kit::Picture(found, SENSOR_WORDS.hintPicture, Rect::Sized(320, 180)).node().SetSiblingIndex(0);
  auto& ui = screen.Add<ScanMageneUI>(*MageneConnectionManager::instance, parts.widgets);
  Bind(parts, ui);
  return ui;
}
