// What the tablet's operating system does for the app: permissions, the Bluetooth switch, the installer, links and the
// screen's settings. On a desktop a stand-in answers.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/storage/files.h"

struct ScreenSettings {
  enum class Orientation { LandscapeLeft, AutoRotation };

  Orientation orientation = Orientation::AutoRotation;
  bool turnsToLandscape = true;
  bool turnsToPortrait = true;
  bool staysAwake = false;
  bool runsInBackground = false;
};

class AndroidServices {
 public:
  virtual ~AndroidServices() = default;

  // "android", "ios", "windows" or "default".
  virtual std::string PlatformName() const = 0;
  // In English: "German", "ChineseSimplified".
  virtual std::string SystemLanguage() const = 0;
  virtual int ApiLevel() const = 0;
  virtual ScreenSettings& Screen() = 0;

  // Permissions go by their full names, such as "android.permission.CAMERA". The answer comes on the main loop.
  virtual bool HasPermission(const std::string& permission) const = 0;
  virtual void RequestPermission(const std::string& permission, std::function<void(bool granted)> onAnswer) = 0;

  virtual bool IsBluetoothOn() const = 0;
  virtual void TurnBluetoothOn() = 0;

  virtual Status OpenInstaller(const Path& package) = 0;
  // Fails for anything but an http or https link.
  virtual Status OpenUrl(const std::string& url) = 0;

  // Called once a frame: delivers the answers that are due, and tells when a system screen took or gave back the focus.
  virtual std::optional<bool> Poll() = 0;
};
