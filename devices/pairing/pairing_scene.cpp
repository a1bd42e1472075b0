#include "devices/pairing/pairing_scene.h"

#include "devices/connection/magene_connection_manager.h"
#include "devices/pairing/device_card_scene.h"
#include "devices/pairing/guide_scene.h"
#include "devices/pairing/saved_device_ui.h"
#include "devices/pairing/saved_magene_ui2.h"
#include "devices/pairing/search_scene.h"
#include "devices/signal_check/signal_check_scene.h"
#include "foundation/kit/kit.h"

namespace {

constexpr Vec2 GUIDE_SIZE{560, 315};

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
HomeParts AddHome(Node& layer, const HomeWords& words) {
  const kit::PageParts page = kit::Page(layer, words.name + std::string("Screen"), words.titleKey);
  page.back.OnClick([&screen = page.root] { screen.SetActive(false); });
  Node& cards = kit::Row(page.content, {.gap = theme::MARGIN, .stretch = true}, Rect::Fill({0, 0, 16, 48}));

  Node& left = kit::Card(cards, {.rect = Rect::Grow(), .padding = theme::MARGIN});
  Node& device = kit::Column(left, {.gap = theme::GAP, .stretch = true}, Rect::Grow());
  Node& list = kit::Column(device, {.gap = theme::GAP, .stretch = true});
  Node& none = kit::Column(device);
  kit::Picture(none, words.picture, Rect::Sized(400, 250));
  kit::Heading(none, words.noneKey);
  Button& add = kit::PrimaryButton(left, words.addKey, {.icon = "search"});

  Node& right =
      kit::Card(cards, {.width = GUIDE_SIZE.x + 2 * theme::MARGIN, .padding = theme::MARGIN, .gap = theme::MARGIN});
  kit::Heading(right, words.guideKey);
  Node& guide = right.AddChild("Illustration", Rect::Centered({}, GUIDE_SIZE));
  kit::Body(right, words.hintKey);

  Node& blocker = kit::Veil(page.root, "InputBlocker", CLEAR);
  Node& search = layer.AddChild(words.name + std::string("Search"), Rect::Fill());
  for (Node* hidden : {&page.root, &blocker, &search}) hidden->SetActive(false);
  return {page.root, {list, none, blocker, search}, add, guide};
}

Node& AddHeadbandScreens(Node& layer) {
  const HomeParts home = AddHome(layer, HEADBAND_WORDS);
  VideoPlayerManager& guide = AddGuidePlayer(home.guide, Rect::Fill(), home.screen);
  auto& ui = home.screen.Add<SavedVudozIderUI>(*VudozIderConnectionManager::instance, home.widgets, guide);
  home.add.OnClick(ui, &SavedDeviceUI::AddNewDevice);
  BuildHeadbandSearch(home.widgets.scanScreen, home.screen);
  return home.screen;
}

void MakeConnectedSensorScreen(const HomeParts& home) {
  Node& list = home.widgets.savedDeviceListParent;
  Node& connected = kit::Column(*list.parent(), {.gap = theme::GAP, .stretch = true});
  list.SetParent(connected);
  Button& disconnect = kit::SecondaryButton(connected, "Device_Disconnect", {.icon = "link_off"});
  auto& ui = home.screen.Add<SavedMageneUI2>(
      *MageneConnectionManager::instance,
      SavedMageneUI2::Widgets{connected, list, home.widgets.noDeviceUI, home.widgets.scanScreen});
  home.add.OnClick(ui, &SavedMageneUI2::AddNewDevice);
  disconnect.OnClick(ui, &SavedMageneUI2::DisconnectMGS);
}

Node& AddSensorScreens(Node& layer, SensorHomeScreen kind) {
  const HomeParts home = AddHome(layer, SENSOR_WORDS);
  kit::Picture(home.guide, "devices/sensor_on_crank", Rect::Fill());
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
  AddDeviceCardPools(root);
  Node& layer = kit::Layer(root, "Pairing", theme::layer::MENU);
  Node& headband = AddHeadbandScreens(layer);
  Node& sensor = AddSensorScreens(layer, sensorHome);
  AddSignalQualityCheck(layer).onDoneButtonClicked.Add(headband, [&headband] { headband.SetActive(false); });
  return {headband, sensor};
}
