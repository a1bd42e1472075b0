// The headband and the sensor share their connection managers, screens and prompts. These are the words and pictures
// in which they differ.
#pragma once

#include "devices/bridge/device_text.h"

// Why a connection attempt was not started, in the order tested; or that it was.
enum class ConnectAttemptResult { CURRENTLYCONNECTING, ALREADYCONNECTED, DISCONNECTFIRST, INACTIVE, SUCCESS };

struct DeviceKind {
  // The text key that explains a refusal.
  const char* RefusalKey(ConnectAttemptResult result) const { return refusalKeys.at(static_cast<size_t>(result)); }

  const char* deviceType;
  const char* logName;
  std::string (*shortName)(std::string_view address);
  const char* picture;

  // Text keys.
  const char* nameKey;
  const char* disconnectedKey;
  const char* forgetHeaderKey;
  const char* forgetBodyKey;
  std::array<const char*, 4> refusalKeys;
};

inline constexpr DeviceKind HEADBAND_KIND{
    .deviceType = HEADBAND_DEVICE_TYPE,
    .logName = "QHX",
    .shortName = ShortHeadbandName,
    .picture = "devices/headband",
    .nameKey = "KB",
    .disconnectedKey = "Popup_VudoziderDisconnected",
    .forgetHeaderKey = "Popup_ForgetVudozIder",
    .forgetBodyKey = "Popup_ConfirmForgetVudozider",
    .refusalKeys = {"Popup_VudozIderCurrentlyConnecting", "Popup_VudoziderAlreadyConnected",
                    "Popup_ConnectToNewVudozider", "Popup_VudoziderInactive"},
};

inline constexpr DeviceKind SENSOR_KIND{
    .deviceType = SENSOR_DEVICE_TYPE,
    .logName = "MGS",
    .shortName = ShortSensorName,
    .picture = "devices/sensor",
    .nameKey = "Cad",
    .disconnectedKey = "Popup_SensorDisconnected",
    .forgetHeaderKey = "Popup_ForgetSensor",
    .forgetBodyKey = "Popup_ConfirmForgetSensor",
    .refusalKeys = {"Popup_SensorCurrentlyConnecting", "Popup_SensorAlreadyConnected", "Popup_ConnectToNewSensor",
                    "Popup_SensorInactive"},
};
