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
// The screen's width over its height.
float GetAspectRatio();
// Opens an http or https link. Any other is refused, and logged.
void OpenLink(const std::string& url);

}  // namespace PlatformHandler
