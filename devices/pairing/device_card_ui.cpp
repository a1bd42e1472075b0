/*
 * Fills one pooled card with a device's name, saved date and status, and manages the cards of a
 * list. A spawned card needs an address and a click action from whoever shows the list, and then a
 * status. That status drives the icon, text, colour, forget button, clickability and expanded size
 * together. Cards without details take just the name and the click.
 */
#include "devices/pairing/device_card_ui.h"

#include "devices/connection/connection_manager.h"
#include "devices/managers/qhx_manager.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/palette/color_manager.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/text/text_manager.h"

namespace {

using Role = ColorManager::ColorEnum;

constexpr char ONE_DOT[] = "circle", SEVERAL_DOTS[] = "more_horiz";

struct StatusLook {
  const char* dots;
  const char* textKey;
  Role color;
};
// Indexed by the value of ConnectionStatus, so the order here must match that enum.
constexpr std::array<StatusLook, 4> STATUS_LOOKS{{{ONE_DOT, "NotAvailableText", Role::Inactive},
                                                  {ONE_DOT, "NotConnected", Role::NotConnected},
                                                  {SEVERAL_DOTS, "Connecting", Role::Connecting},
                                                  {ONE_DOT, "Connected", Role::Connected}}};

}  // namespace

float BatteryGaugeFill(float percent) {
  // Rounds to the nearest quarter: 60 gives 2.4, then 2, so 0.5, while 10 gives 0.4 and an empty
  // gauge. The clamp holds percentages outside 0 to 100 within the gauge.
  constexpr float STEPS = 4;
  return std::clamp(std::nearbyint(percent / 100 * STEPS) / STEPS, 0.f, 1.f);
}

void DeviceCardUI::OnCreate() {
  ui.button.OnClick(*this, [this] {
    // Runs a copy, so the action survives even if it replaces CardClickAction; an unset one does
    // nothing.
    if (const Action action = CardClickAction) action();
  });
}

void DeviceCardUI::UpdateInformation(const std::string& deviceAddress) {
  address = deviceAddress;
  ui.deviceNameUI.text = Localized(connections.kind.nameKey) + " " + connections.kind.shortName(address);
}

void DeviceCardUI::UpdateInformation(const DeviceProperty& saved, bool recentlyConnected) {
  UpdateInformation(saved.address);
  if (!ui.details) return;
  ui.details->dateSavedUI.text = saved.dateSaved;
  ui.details->timeSavedUI.text = saved.timeSaved;
  ui.details->dateSavedUI.color = ui.details->timeSavedUI.color =
      ColorManager::GetColor(recentlyConnected ? Role::Overlay1 : Role::Overlay2);
}

void DeviceCardUI::SetConnectionStatus(ConnectionStatus status) {
  if (!ui.details) return;
  const StatusLook& look = STATUS_LOOKS[static_cast<size_t>(status)];
  const bool connected = status == ConnectionStatus::CONNECTED;
  ui.details->connectionStatusUI.text = look.dots;
  ui.details->connectionStatusUI.color = ColorManager::GetColor(look.color);
  ui.details->connectionStatusText.text = Localized(look.textKey);
  ui.details->forgetButton.SetActive(status != ConnectionStatus::CONNECTING);
  ui.button.interactable = !connected;
  ExpandCard(connected);
  // The battery level is read at this moment only; the gauge moves again with the next status
  // update.
  if (connected && ui.details->batteryFill)
    ui.details->batteryFill->fillAmount = BatteryGaugeFill(QHX_Manager::instance->GetConnectedKBBatteryFloat());
}

void DeviceCardUI::ExpandCard(bool expand) {
  if (!ui.details) return;
  ui.details->expandedDetailsUI.SetActive(expand);
  ui.details->unexpandedDetailsUI.SetActive(!expand);
  ui.button.node().rect.size.y = expand ? Y_SIZEDELTA_EXPANDED : Y_SIZEDELTA_COMPRESSED;
  ui.details->dateTimeSaved.rect.position.y = expand ? Y_DATETIMESAVED_EXPANDED : Y_DATETIMESAVED_COMPRESSED;
}

void DeviceCardUI::ForgetFromRecordsConfirmPopup() {
  // The card may be showing another device by the time the answer comes.
  PopupManager::instance->Show_TwoButtonPopup(
      {.header = connections.kind.forgetHeaderKey,
       .body = connections.kind.forgetBodyKey,
       .button1Action = connections.Guarded([&manager = connections, which = address] { manager.Forget(which); })});
}

DeviceCardUI& DeviceCardList::Add() {
  Node& card = ObjectPoolHandler::Of(area).Spawn(pool, area);
  card.SetActive(true);
  return *card.Get<DeviceCardUI>();
}

void DeviceCardList::Clear() {
  // Cards() returns its own vector, so sending cards back to the pool does not disturb the loop.
  for (DeviceCardUI* card : Cards()) Remove(*card);
}
