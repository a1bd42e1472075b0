// Android's services on a desktop. Left alone it grants everything; a test sets other answers and reads what was asked.
#pragma once

#include <deque>
#include <set>
#include <vector>

#include "platform/android.h"

namespace standins {

class SimulatedAndroid final : public AndroidServices {
 public:
  // The system language that the environment's locale names.
  static std::string LanguageOfEnvironment();

  std::string PlatformName() const override { return platformName; }
  std::string SystemLanguage() const override { return systemLanguage; }
  int ApiLevel() const override { return apiLevel; }
  ScreenSettings& Screen() override { return screen; }
  bool HasPermission(const std::string& permission) const override { return granted.contains(permission); }
  void RequestPermission(const std::string& permission, std::function<void(bool)> onAnswer) override;
  bool IsBluetoothOn() const override { return bluetoothOn; }
  void TurnBluetoothOn() override;
  Status OpenInstaller(const Path& package) override;
  Status OpenUrl(const std::string& url) override;
  std::optional<bool> Poll() override;

  // The app loses the focus in the next frame and has it back in the one after.
  void LeaveAndReturn();

  std::string platformName = "android";
  std::string systemLanguage = "English";
  int apiLevel = 33;
  std::set<std::string> refusedPermissions;
  bool bluetoothOn = true;
  bool installerWorks = true;
  // Whether links reach the desktop's real browser. Otherwise a pretended one opens and closes.
  bool opensBrowser = false;
  std::function<void()> onBluetoothTurnedOn;

  ScreenSettings screen;
  std::set<std::string> granted;
  std::vector<std::string> requestedPermissions;
  std::vector<Path> installedPackages;
  std::vector<std::string> openedUrls;

 private:
  std::vector<std::function<void()>> dueAnswers;
  std::deque<bool> focusChanges;
};

}  // namespace standins
