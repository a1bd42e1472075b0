// What the app asks about the device it runs on.
#pragma once

#include <string>

namespace PlatformHandler {

// The persistent data folder followed by "/". Every local file lies under it.
std::string GetPath();
// "android", "ios", "windows" or "default".
std::string GetPlatform();
// In English: "German", "ChineseSimplified".
std::string DeviceSystemLanguage();

}  // namespace PlatformHandler
