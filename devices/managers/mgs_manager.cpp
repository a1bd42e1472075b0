/*
 * Keeps the cycling sensor's connection state and last reading up to date. Sensor packets are
 * queued, so the reading is replaced in one piece on the main loop. A link made or broken updates
 * the state and raises its event, and a break also starts the scan again.
 */
#include "devices/managers/mgs_manager.h"

#include "devices/bridge/qhx_ble.h"
#include "devices/bridge/qhx_eeg.h"
#include "devices/managers/qhx_manager.h"

void MGS_Manager::OnCreate() {
  if (instance) return Destroy();
  instance = this;
}

void MGS_Manager::Init() {
  eeg.assignMageneDataDelegate([this](std::span<const float> values) {
    Log::Info("Magene Data received");
    // The first four floats are copied out before queueing, since the span may not outlive this
    // callback; values[3] becomes Cadence.
    QueueInvoke([this, reading = MageneData{values[0], values[1], values[2], values[3]}] { mageneData = reading; });
  });
}

void MGS_Manager::DisconnectMGS() {
  if (!connectedAddresses.empty()) ble.disconnectBT(connectedAddresses.front());
}

void MGS_Manager::FoundAvailableDevice(const std::string& address) {
  const std::string name = AddressField(address, 2);
  AddToScanList(address, name.empty() ? ShortSensorName(address) : name);
}

void MGS_Manager::OnLinkMade(const std::string& address) {
  QHX_Manager::instance->NoteDevice(address, SENSOR_DEVICE_TYPE);
  QHX_Manager::instance->SetAttempt({});
  connectedAddresses.push_back(address);
  connectionState = CONNECTED;
  connectionSuccessfulCallback.Raise();
}

void MGS_Manager::OnLinkBroken() {
  Log::Info("MGS connection broken");
  connectedAddresses.clear();
  BecomeIdle();
  mageneData.Cadence = 0;
  connectionBrokenCallback.Raise();
  SetScanning(true);
}

void MGS_Manager::OnAttemptFailed() {
  Log::Info("MGS connection failed");
  BecomeIdle();
  connectionFailedCallback.Raise();
}
