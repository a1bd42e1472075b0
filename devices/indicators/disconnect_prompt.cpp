/*
 * Shows a prompt with two faces, reconnecting and reconnected, driven by the connection manager's
 * events while the component is enabled. One routine handle carries the timed steps, so a new
 * break restarts them and a return or a close stops them. The subclasses say which manager to
 * listen to, whether the device is in use or missed, and when its return should pass without a
 * word.
 */
#include "devices/indicators/disconnect_prompt.h"

#include "devices/connection/magene_connection_manager.h"
#include "devices/managers/mgs_manager.h"
#include "devices/managers/qhx_manager.h"
#include "foundation/startup/application_manager.h"

namespace {

constexpr Seconds GROWTH_DURATION = 0.4f;

}  // namespace

void DisconnectPrompt::OnEnable() {
  if (ConnectionManager* connections = Connections()) {
    connections->e_OnConnectBroken.Add(*this, &DisconnectPrompt::LinkBroken);
    connections->e_OnConnectSuccessful.Add(*this, &DisconnectPrompt::LinkMade);
  }
  // The link may have gone before this listened, and then no event would come.
  if (IsMissed()) ShowConnectingPrompt();
}

void DisconnectPrompt::OnDisable() {
  if (ConnectionManager* connections = Connections()) {
    connections->e_OnConnectBroken.Remove(*this);
    connections->e_OnConnectSuccessful.Remove(*this);
  }
}

void DisconnectPrompt::LinkBroken() {
  if (InUse()) ShowConnectingPrompt();
}

void DisconnectPrompt::LinkMade() {
  if (InUse()) ShowConnectionSuccessfulPrompt();
}

Routine DisconnectPrompt::Connecting() {
  // Waits out the blocking node; only then do the 15 seconds below begin.
  co_await Until([this] { return !IsHeldBack(); });
  if (disableWhenActivates) disableWhenActivates->SetActive(false);
  float& height = ui.connectingPromptUI.rect.size.y;
  height = UNEXPANDED_SIZE_Y;
  ui.returnToTamselCenterOptionUI.SetActive(false);
  ui.connectionSuccessfulPrompt.SetActive(false);
  for (Node* shown : {&ui.bg, &ui.loadingUI, &ui.connectingPromptUI}) shown->SetActive(true);

  // Real time, because an activity that is paused behind the prompt must not stop the wait.
  co_await Wait(RECONNECT_WAITTIME, TimeBase::Real);
  // Grows from 300 to 375, so halfway, at t = 0.5, the height is 337.5.
  co_await Over(
      GROWTH_DURATION, [&](float t) { height = std::lerp(UNEXPANDED_SIZE_Y, EXPANDED_SIZE_Y, t); }, TimeBase::Real);
  ui.returnToTamselCenterOptionUI.SetActive(true);
  ui.loadingUI.SetActive(false);
}

void DisconnectPrompt::ShowConnectionSuccessfulPrompt() {
  // Closing also stops a Connecting that is still held back, which would otherwise open its prompt
  // for a device that is already here.
  if (CameBackQuietly() || IsHeldBack()) return Close();
  routine.Stop();
  ui.connectingPromptUI.SetActive(false);
  ui.connectionSuccessfulPrompt.SetActive(true);
}

void DisconnectPrompt::Close() {
  routine.Stop();
  for (Node* part : {&ui.bg, &ui.connectingPromptUI, &ui.connectionSuccessfulPrompt}) part->SetActive(false);
}

ConnectionManager* VudozIderDisconnectPrompt::Connections() const { return VudozIderConnectionManager::instance.Get(); }

bool VudozIderDisconnectPrompt::InUse() const {
  return ApplicationManager::instance && ApplicationManager::instance->useVudozIder;
}

bool VudozIderDisconnectPrompt::IsMissed() const {
  const auto& band = QHX_Manager::instance;
  // During such a fix the band does not count as missed, so enabling the prompt does not open it.
  return InUse() && band && !band->IsConnected() && !band->FixingAnomaly();
}

bool VudozIderDisconnectPrompt::CameBackQuietly() const {
  const bool fixing = QHX_Manager::instance->FixingAnomaly();
  Log::Error("FIXING ANOMALY KB DC PROMPT {}", fixing ? "True" : "False");
  return fixing;
}

ConnectionManager* MageneDisconnectPrompt::Connections() const { return MageneConnectionManager::instance.Get(); }

bool MageneDisconnectPrompt::InUse() const {
  return ApplicationManager::instance && ApplicationManager::instance->controlBikeViaSensor;
}

bool MageneDisconnectPrompt::IsMissed() const {
  const auto& sensor = MGS_Manager::instance;
  return InUse() && sensor && !sensor->IsConnected();
}
