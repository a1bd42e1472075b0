// The Bluetooth devices this tablet has connected to: one list of headbands and one of cycling
// sensors. The lists are shared by every account and survive sign-out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/store/saved_data.h"

struct DeviceProperty {
  std::string address{};  // as the plug-in reports it; the key of the list
  std::string id{};
  std::string shortenedId{};  // the name on the device's card
  bool remembered = false;
  std::string dateSaved{};  // local date and time of the last remember
  std::string timeSaved{};

  StoredFields GetStoredFields();
};
using VudoziderProperty = DeviceProperty;
using MageneProperty = DeviceProperty;

class DeviceConnections : public SharedSavedData {
 public:
  StoredFields GetStoredFields() override;
  void ReadLocalJson(const Json& json) override;

  // Both save the list. A forgotten device stays in it, marked as not remembered.
  void RememberDevice(DeviceProperty device, bool recentlyConnected);
  void ForgetSavedDevice(std::string_view address);

  std::vector<DeviceProperty> GetSavedDevices() const { return savedDevices; }
  std::optional<DeviceProperty> GetRecentlyConnectedDevice() const;

 protected:
  using SharedSavedData::SharedSavedData;

 private:
  std::vector<DeviceProperty> savedDevices;
  DeviceProperty recentlyConnectedDevice;  // empty when there is none, as the file has it
};

class VudozIderConnections final : public DeviceConnections {
 public:
  VudozIderConnections() : DeviceConnections(SavedDataType::VudozIderConnections) {}
};

class MageneConnections final : public DeviceConnections {
 public:
  MageneConnections() : DeviceConnections(SavedDataType::MageneConnections) {}
};
