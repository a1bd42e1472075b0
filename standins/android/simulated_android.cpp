/*
 * Plays the system's part by recording each request and holding back its consequences until Poll.
 * Permission answers and focus changes wait in two queues: a Poll gives all the answers that are
 * due, but at most one focus change. OpenInstaller and OpenUrl queue a loss and a return of focus,
 * as if another app had come to the front for a moment. Turning Bluetooth on is the exception, as
 * it takes effect and calls its listener at once.
 */
#include "standins/android/simulated_android.h"

#include <cstdlib>
#include <utility>

#include "platform/net/web_link.h"

namespace standins {

std::string SimulatedAndroid::LanguageOfEnvironment() {
  // The first matching prefix wins, so the longer Chinese entries must stand before "zh":
  // "zh_TW.UTF-8" gives ChineseTraditional, while "zh_CN.UTF-8" falls through to
  // ChineseSimplified. An unset LANG gives English.
  constexpr std::pair<std::string_view, std::string_view> LANGUAGES[] = {{"zh_TW", "ChineseTraditional"},
                                                                         {"zh_HK", "ChineseTraditional"},
                                                                         {"zh", "ChineseSimplified"},
                                                                         {"ja", "Japanese"},
                                                                         {"ko", "Korean"},
                                                                         {"th", "Thai"},
                                                                         {"de", "German"},
                                                                         {"hu", "Hungarian"},
                                                                         {"es", "Spanish"},
                                                                         {"tr", "Turkish"},
                                                                         {"pl", "Polish"},
                                                                         {"id", "Indonesian"},
                                                                         {"ro", "Romanian"}};
  const char* locale = std::getenv("LANG");
  for (const auto& [prefix, name] : LANGUAGES)
    if (locale && std::string_view(locale).starts_with(prefix)) return std::string(name);
  return "English";
}

void SimulatedAndroid::RequestPermission(const std::string& permission, std::function<void(bool)> onAnswer) {
  requestedPermissions.push_back(permission);
  dueAnswers.emplace_back([this, permission, onAnswer = std::move(onAnswer)] {
    // The refusals are looked up when the answer falls due, so they can still be changed after the
    // request. A refusal does not withdraw a permission granted earlier, which is still answered
    // with true.
    if (!refusedPermissions.contains(permission)) granted.insert(permission);
    if (onAnswer) onAnswer(HasPermission(permission));
  });
}

void SimulatedAndroid::TurnBluetoothOn() {
  bluetoothOn = true;
  if (onBluetoothTurnedOn) onBluetoothTurnedOn();
}

Status SimulatedAndroid::OpenInstaller(const Path& package) {
  if (!installerWorks) return Fail("no installer answers");
  if (!FileExists(package)) return Fail("there is no package at {}", package.string());
  installedPackages.push_back(package);
  LeaveAndReturn();
  return {};
}

Status SimulatedAndroid::OpenUrl(const std::string& url) {
  if (!IsWebLink(url)) return Fail("only http and https links are opened");
  // Recorded whether or not a real browser is then opened; a refused link leaves no trace.
  openedUrls.push_back(url);
  LeaveAndReturn();
  return opensBrowser ? OpenInBrowser(url) : Status();
}

std::optional<bool> SimulatedAndroid::Poll() {
  // The queue is emptied before the answers run. One of them may request another permission, which
  // would otherwise grow the vector under the loop; that request is answered by the next Poll.
  for (const auto& answer : std::exchange(dueAnswers, {})) answer();
  if (focusChanges.empty()) return std::nullopt;
  const bool focused = focusChanges.front();
  focusChanges.pop_front();
  return focused;
}

void SimulatedAndroid::LeaveAndReturn() { focusChanges.insert(focusChanges.end(), {false, true}); }

}  // namespace standins
