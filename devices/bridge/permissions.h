// The Android permissions that the devices need.
#pragma once

namespace permission {

// Some older Android releases give no Bluetooth scan results without it.
inline constexpr char FINE_LOCATION[] = "android.permission.ACCESS_FINE_LOCATION";
inline constexpr char BLUETOOTH[] = "android.permission.BLUETOOTH";
inline constexpr char BLUETOOTH_ADMIN[] = "android.permission.BLUETOOTH_ADMIN";
// On newer Android releases scanning and connecting each need their own run-time permission, which
// the two above do not cover.
inline constexpr char BLUETOOTH_SCAN[] = "android.permission.BLUETOOTH_SCAN";
inline constexpr char BLUETOOTH_CONNECT[] = "android.permission.BLUETOOTH_CONNECT";
inline constexpr char CAMERA[] = "android.permission.CAMERA";

}  // namespace permission
