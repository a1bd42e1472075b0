// The managers' entry to the devices' data: the data half of the bridge, as a service of the persistent scene.
#pragma once

#include "devices/bridge/eeg_controller.h"
#include "engine/core/component.h"

class QHX_EEG final : public Component, public EEGController {
 public:
  static inline Handle<QHX_EEG> instance;

  explicit QHX_EEG(DevicePlugin* plugin) : EEGController(plugin) {}

  void EEG_Start() { EEG_StartReceiving(); }

  void assignAccDelegate(btFloatArrayCallback f) { assignACCDelegate(std::move(f)); }
  void assignChannelDelegate(btBoolArrayCallback f) { assignChannelStatusDelegate(std::move(f)); }
  void assignMCUIDDelegate(EEGStringCallBack f) { assignMCUIDCallBack(std::move(f)); }
  void assignVudozIderVersionDelegate(EEGStringCallBack f) { assignVudozIderVersionCallBack(std::move(f)); }
  void assignBatteryStatus(EEGStringCallBack f) { assignBatteryUpdateCallBack(std::move(f)); }

 private:
  void OnCreate() override {
    if (instance) return Destroy();
    instance = this;
  }
};
