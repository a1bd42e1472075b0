/*
 * Builds the page where the devices are connected: a card for each of the two, and a footer with
 * the way on. Everything that changes later is made here once and handed to ConnectionMenu, which
 * from then on decides what is visible. The pairing screens come before the cards, whose buttons
 * open them, and the menu component comes last because it needs the widgets of both cards and of
 * the footer.
 */
#include "training/hub/connection_scene.h"

#include "devices/pairing/pairing_scene.h"
#include "training/hub/connection_menu.h"
#include "training/hub/hub_kit.h"
#include "training/hub/tamsel_center_menu.h"

namespace {

struct DeviceLook {
  const char *nameKey, *hintKey, *picture;
  Color ground;
};

constexpr DeviceLook HEADBAND{"Hub_Headband", "Hub_HeadbandHint", "devices/headband", Color::Hex(0xDCEEF6)};
constexpr DeviceLook SENSOR{"Hub_Sensor", "Hub_SensorHint", "devices/sensor", Color::Hex(0xFCEBCB)};
// Used for the footer and for the button in it, so that the button fills its height.
constexpr float FOOTER_HEIGHT = 88;

Node& AddStatus(Node& parent, const char* key, const char* icon, Color color) {
  Node& status = kit::Row(parent, {.gap = 10});
  status.name = key;
  kit::Badge(status, icon, color, Rect::Sized(40, 40));
  kit::Body(status, key, {.color = color, .bold = true, .oneLine = true});
  return status;
}

ConnectionMenu::DeviceWidgets AddDeviceCard(Node& row, const DeviceLook& look, Node& screen, bool isDemo) {
  Node& card = kit::Card(row, {.rect = Rect::Grow(), .padding = theme::MARGIN, .gap = 12});
  card.name = look.nameKey;
  Node& frame = kit::Panel(card, {.color = look.ground, .radius = theme::BUTTON_RADIUS}, Rect::Grow()).node();
  kit::Picture(frame, look.picture, Rect::Fill({60, 28}));

  Node& title = kit::Row(card, {.gap = theme::GAP}, Rect::Sized(0, theme::TOUCH_SIZE));
  kit::Heading(title, look.nameKey, {.size = 34, .align = anchor::LEFT, .rect = Rect::Grow(), .oneLine = true});
  // Null outside the demo, so whoever uses it must check for that or for the demo first.
  Toggle* inUse = isDemo ? &kit::Switch(title, "Hub_UseDevice") : nullptr;
  kit::Body(card, look.hintKey, {.color = theme::SECOND_TEXT, .align = anchor::TOP_LEFT, .rect = Rect::Sized(0, 70)});

  Node& foot = kit::Row(card, {.gap = 12}, Rect::Sized(0, theme::CONTROL_HEIGHT));
  // The three statuses share one place in the row. ConnectionMenu shows at most one of them:
  // connected, not connected, or not in use, the last in the demo only.
  Node& connected = AddStatus(foot, "Hub_Connected", "check", theme::POSITIVE);
  Node& notConnected = AddStatus(foot, "Hub_NotConnected", "bluetooth_disabled", theme::SECOND_TEXT);
  Node& notInUse = AddStatus(foot, "Hub_NotInUse", "block", theme::SECOND_TEXT);
  kit::Spacer(foot);
  Button& button = kit::PrimaryButton(foot, "Hub_Connect", {.icon = "bluetooth"});
  button.OnClick([&screen] { screen.SetActive(true); });
  // Filled by position, so the order must follow the fields of DeviceWidgets. The three nodes have
  // the same type, and the compiler would not notice two of them swapped.
  return {button, connected, notConnected, inUse, notInUse};
}

// On a ground of its own, so that the backdrop does not show through while it is pale.
Button& AddBypassButton(Node& footer) {
  Node& ground = kit::Row(footer);
  ground.Add<Image>(PanelStyle{.color = theme::CARD, .radius = theme::BUTTON_RADIUS});
  return kit::SecondaryButton(ground, "Hub_RideWithoutSensor", {.icon = "touch_app"});
}

}  // namespace

Node& BuildConnectionPanel(Node& stage, TamselCenterMenu& menu, bool isDemo) {
  const kit::PageParts page = kit::Page(stage, "Connection", "Hub_GetReady");
  page.root.SetActive(false);
  page.back.OnClick(menu, &TamselCenterMenu::ReturnToHome);
  Node& column = kit::Column(page.content, {.gap = theme::MARGIN, .stretch = true}, Rect::Fill());
  column.Add<kit::PopIn>();

  // These hang from the scene's root and not from this page, so hiding the page does not hide
  // them.
  const PairingScreens screens = AddPairingScreens(stage.scene().root());
  Node& cards = kit::Row(column, {.gap = theme::MARGIN, .stretch = true}, Rect::Grow());
  const ConnectionMenu::DeviceWidgets headband = AddDeviceCard(cards, HEADBAND, screens.headband, isDemo);
  const ConnectionMenu::DeviceWidgets sensor = AddDeviceCard(cards, SENSOR, screens.sensor, isDemo);

  Node& footer = kit::Row(column, {.gap = theme::MARGIN}, Rect::Sized(0, FOOTER_HEIGHT));
  // Null in the demo, where the switch on the sensor's card does this job.
  Button* bypass = isDemo ? nullptr : &AddBypassButton(footer).OnClick(menu, &TamselCenterMenu::BypassSensor);
  kit::Spacer(footer);
  // The hint and the button after it are never seen together: ConnectionMenu shows the one exactly
  // when it hides the other.
  Node& hint = kit::Pill(footer);
  kit::Icon(hint, "info");
  kit::Body(hint, "Hub_ConnectFirst");
  Button& proceed = kit::PrimaryButton(
      footer, "Hub_LetsRide",
      {.icon = "directions_bike", .rect = Rect::Sized(400, FOOTER_HEIGHT), .color = theme::ACCENT, .textSize = 34});
  proceed.OnClick(menu, &TamselCenterMenu::Proceed).node().Add<kit::PopIn>();

  auto& connection =
      page.root.Add<ConnectionMenu>(ConnectionMenu::Widgets{headband, sensor, proceed.node(), hint, bypass});
  // The switches exist only in the demo, so this test also guards the two pointers.
  if (isDemo) {
    headband.useToggle->e_OnValueChanged.Add(connection, &ConnectionMenu::OnVudozIderToggleChanged);
    sensor.useToggle->e_OnValueChanged.Add(connection, &ConnectionMenu::OnCadenceSensorToggleChanged);
  }
  return page.root;
}
