/*
 * Builds the home screen of each device and wires it to its search screen. AddHome lays out what
 * both have in common and returns the parts, to which the headband and sensor functions add their
 * own guide, saved-device component and search. The home and search screens start hidden, and the
 * caller receives the two home screens to show them. The add button leads on to the search, and
 * the back and done buttons hide the home screen again.
 */
#include "devices/pairing/pairing_scene.h"

#include "devices/connection/magene_connection_manager.h"
#include "devices/guide/guide_scene.h"
#include "devices/indicators/enable_only_on_connected.h"
#include "devices/pairing/device_card_scene.h"
#include "devices/pairing/saved_device_ui.h"
#include "devices/pairing/saved_magene_ui2.h"
#include "devices/pairing/search_scene.h"
#include "devices/signal_check/signal_check_scene.h"
#include "foundation/kit/kit.h"

namespace {

constexpr float CARD_WIDTH = 552;
constexpr Vec2 GUIDE_SIZE{560, 350};

struct HomeWords {
  const char *name, *titleKey, *noneKey, *addKey, *guideKey, *hintKey, *picture;
};
constexpr HomeWords HEADBAND_WORDS{"Headband",       "Headband_Title",    "Headband_None",      "Headband_Add",
                                   "Headband_Guide", "Headband_WakeHint", HEADBAND_KIND.picture};
constexpr HomeWords SENSOR_WORDS{"Sensor",       "Sensor_Title",     "Sensor_None",      "Sensor_Add",
                                 "Sensor_Guide", "Sensor_GuideText", SENSOR_KIND.picture};

struct HomeParts {
  Node& screen;
  SavedDeviceUI::Widgets widgets;
  Button& add;
  // Empty, and of the guide's size.
  Node& guide;
};

// The device's card and the way to search at the left, and how to wear or fit it at the right.
template <class Manager>
HomeParts AddHome(Node& layer, const HomeWords& words) {
  const kit::PageParts page = kit::Page(layer, words.name + std::string("Screen"), words.titleKey);
  Button& done = kit::PrimaryButton(page.header, "Device_Done", {.icon = "check", .color = theme::POSITIVE});
  done.node().Add<EnableOnlyOnConnected<Manager>>(done.node().Add<OpacityGroup>());
  // The capture binds to the screen node itself and not to the local page, which is gone once this
  // function returns.
  for (Button* button : {&page.back, &done}) button->OnClick([&screen = page.root] { screen.SetActive(false); });
  Node& cards = kit::Row(page.content, {.gap = theme::MARGIN, .stretch = true}, Rect::Fill());

  Node& left = kit::Card(cards, {.rect = Rect::Grow(), .padding = theme::MARGIN});
  Node& device = kit::Column(left, {.gap = theme::GAP}, Rect::Grow());
  kit::Picture(device, words.picture, Rect::Sized(320, 200));
  Node& none = kit::Heading(device, words.noneKey).node();
  Node& list = kit::Column(device, {.gap = theme::GAP, .stretch = true}, Rect::Sized(CARD_WIDTH, 0));
  Button& add = kit::PrimaryButton(left, words.addKey, {.icon = "search"});

  // The card is wider than the guide by one margin on each side, so the padding leaves the full
  // 560 for the picture.
  Node& right =
      kit::Card(cards, {.width = GUIDE_SIZE.x + 2 * theme::MARGIN, .padding = theme::MARGIN, .gap = theme::MARGIN});
  kit::Heading(right, words.guideKey);
  Node& guide = right.AddChild("Illustration", Rect::Centered({}, GUIDE_SIZE));
  kit::Body(right, words.hintKey);

  // The veil belongs to the page and disappears with it, whereas the search is a sibling of the
  // page and can show while the page is hidden.
  Node& blocker = kit::Veil(page.root, "InputBlocker", CLEAR);
  Node& search = layer.AddChild(words.name + std::string("Search"), Rect::Fill());
  for (Node* hidden : {&page.root, &blocker, &search}) hidden->SetActive(false);
  return {page.root, {list, none, blocker, search}, add, guide};
}

Node& AddHeadbandScreens(Node& layer) {
  const HomeParts home = AddHome<QHX_Manager>(layer, HEADBAND_WORDS);
  VideoPlayerManager& guide = AddGuidePlayer(home.guide, Rect::Fill(), home.screen);
  auto& ui = home.screen.Add<SavedVudozIderUI>(*VudozIderConnectionManager::instance, home.widgets, guide);
  home.add.OnClick(ui, &SavedDeviceUI::AddNewDevice);
  BuildHeadbandSearch(home.widgets.scanScreen, home.screen);
  return home.screen;
}

void MakeConnectedSensorScreen(const HomeParts& home) {
  Node& list = home.widgets.savedDeviceListParent;
  // The row is made in the add button's present parent before the button moves into it; afterwards
  // parent() would return the row itself.
  Node& buttons = kit::Row(*home.add.node().parent());
  Button& disconnect = kit::SecondaryButton(buttons, "Device_Disconnect", {.rect = Rect::Grow()});
  home.add.node().SetParent(buttons);
  home.add.node().rect.grow = 1;
  auto& ui = home.screen.Add<SavedMageneUI2>(
      *MageneConnectionManager::instance,
      SavedMageneUI2::Widgets{list, disconnect.node(), home.widgets.noDeviceUI, home.widgets.scanScreen});
  home.add.OnClick(ui, &SavedMageneUI2::AddNewDevice);
  disconnect.OnClick(ui, &SavedMageneUI2::DisconnectMGS);
}

Node& AddSensorScreens(Node& layer, SensorHomeScreen kind) {
  const HomeParts home = AddHome<MGS_Manager>(layer, SENSOR_WORDS);
  kit::Picture(home.guide, "devices/sensor_on_crank", Rect::Fill());
  // Both variants use the same layout and search; only the component that drives the saved list
  // differs, and the connected variant adds a disconnect button.
  if (kind == SensorHomeScreen::ConnectedSensor) {
    MakeConnectedSensorScreen(home);
  } else {
    home.add.OnClick(home.screen.Add<SavedMageneUI>(*MageneConnectionManager::instance, home.widgets),
                     &SavedDeviceUI::AddNewDevice);
  }
  BuildSensorSearch(home.widgets.scanScreen, home.screen);
  return home.screen;
}

}  // namespace

PairingScreens AddPairingScreens(Node& root, SensorHomeScreen sensorHome) {
  // The pools come first, so they are in place before any screen that spawns cards from them.
  AddDeviceCardPools(root);
  Node& layer = kit::Layer(root, "Pairing", theme::layer::MENU);
  Node& headband = AddHeadbandScreens(layer);
  Node& sensor = AddSensorScreens(layer, sensorHome);
  // Finishing the signal check also closes the headband's home screen, so the user is not left on
  // it.
  AddSignalQualityCheck(layer).onDoneButtonClicked.Add(headband, [&headband] { headband.SetActive(false); });
  return {headband, sensor};
}
