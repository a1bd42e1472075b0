/*
 * Combines the two settings for devices in use with the state of the device managers, so that a
 * device the app does not use never counts as lost. The free functions answer from the present
 * state, while `Watch` carries a running total of bad-signal time from call to call and opens the
 * popup when it reaches the limit.
 */
#include "devices/indicators/signal_watchdog.h"

#include "devices/connection/magene_connection_manager.h"
#include "devices/connection/vudozider_connection_manager.h"
#include "devices/managers/mgs_manager.h"
#include "devices/managers/qhx_manager.h"
#include "devices/signal_check/signal_quality_check.h"
#include "foundation/startup/application_manager.h"

namespace {

bool UsesBand() { return ApplicationManager::instance->useVudozIder; }
bool UsesSensor() { return ApplicationManager::instance->controlBikeViaSensor; }

}  // namespace

std::vector<Event<>*> DeviceLossEvents() {
  std::vector<Event<>*> events;
  const auto& band = VudozIderConnectionManager::instance;
  const auto& sensor = MageneConnectionManager::instance;
  if (band && UsesBand()) events.push_back(&band->e_OnConnectBroken);
  if (sensor && UsesSensor()) events.push_back(&sensor->e_OnConnectBroken);
  // Bluetooth going off is reported through the headband's connection manager for both devices, so
  // a ride with the sensor alone subscribes here too, and one with both gets the event once.
  if (band && (UsesBand() || UsesSensor())) events.push_back(&band->e_OnBluetoothOff);
  return events;
}

bool IsHeadbandMissing() { return UsesBand() && QHX_Manager::instance && !QHX_Manager::instance->IsConnected(); }

bool IsAnyDeviceMissing() {
  const auto& band = QHX_Manager::instance;
  const auto& sensor = MGS_Manager::instance;
  const bool bluetoothOff = band && !band->IsBluetoothEnabled();
  return IsHeadbandMissing() || (UsesSensor() && ((sensor && !sensor->IsConnected()) || bluetoothOff)) ||
         (UsesBand() && bluetoothOff);
}

bool SignalWatchdog::Watch(bool activityRuns) {
  const Handle<QHX_Manager>& band = QHX_Manager::instance;
  if (!ApplicationManager::instance->useVudozIder || !band || !band->IsConnected()) return false;
  if (adjustVudozIderPopup.IsActiveSelf()) {
    // While the popup is up the total stays at zero, so closing it grants a full new period before
    // it can return.
    secondsSignalsInvalid = 0;
    adjustVudozIder_OKBtn.SetActive(IsAllGreenSignals());
    return false;
  }
  if (!activityRuns) return false;
  // One valid frame clears the total. With frames of 0.5 s, the sixth bad one in a row reaches 3
  // and opens the popup.
  secondsSignalsInvalid = band->IsValid(false) ? 0 : secondsSignalsInvalid + Time::Delta();
  if (secondsSignalsInvalid < MAX_ACCEPTABLE_SECONDS_INVALID_SIGNALS) return false;
  adjustVudozIderPopup.SetActive(true);
  adjustVudozIder_OKBtn.SetActive(false);
  return true;
}

bool SignalWatchdog::IsAllGreenSignals() {
  return SignalQualityCheck::IsAllGreenSignals() && QHX_Manager::instance->GetAccel(1) >= 0;
}
