/*
 * Keeps a list of devices keyed by address, plus a separate copy of the one connected last.
 * Remembering and forgetting both look up the address, update the list and the copy, and then
 * save. Since the copy is not a reference into the list, each change has to treat both.
 */
#include "data/records/device_connections.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/time.h"

StoredFields DeviceProperty::GetStoredFields() {
  return {
      {"address", address},         {"id", id},
      {"shortenedId", shortenedId}, {"remembered", remembered},
      {"dateSaved", dateSaved},     {"timeSaved", timeSaved},
  };
}

StoredFields DeviceConnections::GetStoredFields() {
  return SavedData::GetStoredFields() + StoredFields{
                                            {"savedDevices", savedDevices},
                                            {"recentlyConnectedDevice", recentlyConnectedDevice},
                                        };
}

void DeviceConnections::ReadLocalJson(const Json& json) {
  SavedData::ReadLocalJson(json);
  // An address of at most one character counts as no device. Clearing it here lets
  // GetRecentlyConnectedDevice test for an empty address alone.
  if (recentlyConnectedDevice.address.size() <= 1) recentlyConnectedDevice = {};
}

void DeviceConnections::RememberDevice(DeviceProperty device, bool recentlyConnected) {
  const DateTime now = Time::LocalNow();
  // Takes one reading of the clock for both entries, so their times agree. For 5 March 2024 at
  // 9:07:03 it writes "03 | 05 | 2024" and "09 : 07 : 03".
  const auto stamp = [&now](DeviceProperty& entry) {
    entry.remembered = true;
    entry.dateSaved = fmt::format("{:02} | {:02} | {:04}", now.month, now.day, now.year);
    entry.timeSaved = fmt::format("{:02} : {:02} : {:02}", now.hour, now.minute, now.second);
  };
  stamp(device);
  // A known address gets only a new stamp and keeps its stored id and shortenedId; this lookup
  // also keeps a second entry for the same address out.
  const auto known = std::ranges::find(savedDevices, device.address, &DeviceProperty::address);
  if (known != savedDevices.end())
    stamp(*known);
  else
    savedDevices.push_back(device);
  // Must come after the push_back above, which still needs the device's contents.
  if (recentlyConnected) recentlyConnectedDevice = std::move(device);
  SaveToLocal();
}

void DeviceConnections::ForgetSavedDevice(std::string_view address) {
  const auto known = std::ranges::find(savedDevices, address, &DeviceProperty::address);
  if (known != savedDevices.end()) known->remembered = false;
  if (recentlyConnectedDevice.address == address) recentlyConnectedDevice = {};
  SaveToLocal();
}

std::optional<DeviceProperty> DeviceConnections::GetRecentlyConnectedDevice() const {
  if (recentlyConnectedDevice.address.empty()) return std::nullopt;
  return recentlyConnectedDevice;
}
