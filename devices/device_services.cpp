/*
 * Builds the device layer as two child nodes: the bridge with the device managers, and the
 * connection managers that are given references to them.
 */
#include "devices/device_services.h"

#include "devices/bridge/qhx_ble.h"
#include "devices/bridge/qhx_eeg.h"
#include "devices/connection/force_ask_permission.h"
#include "devices/connection/magene_connection_manager.h"
#include "devices/managers/mgs_manager.h"
#include "devices/managers/qhx_manager.h"
#include "devices/recording/eeg_recorder.h"
#include "engine/core/node.h"

void AddDeviceManagers(Node& parent, DevicePlugin* plugin) {
  Node& node = parent.AddChild("Devices");
  // The bridge comes first because ble takes eeg, and both managers take the two.
  auto& eeg = node.Add<QHX_EEG>(plugin);
  auto& ble = node.Add<QHX_BLE>(plugin, eeg);
  node.Add<QHX_Manager>(ble, eeg);
  node.Add<MGS_Manager>(ble, eeg);
  node.Add<EEGRecorder>();
}

void AddConnectionManagers(Node& parent) {
  Node& node = parent.AddChild("Connections");
  // The lookups are dereferenced unchecked, so AddDeviceManagers must have run on this parent.
  node.Add<VudozIderConnectionManager>(*parent.GetInChildren<QHX_Manager>());
  node.Add<MageneConnectionManager>(*parent.GetInChildren<MGS_Manager>());
  node.Add<ForceAskPermission>();
}
