/*
 * Colours the lights from the managers' latest state in every frame. Whether a device is in use is
 * decided once, on enabling, and the result gates each later read of a manager.
 */
#include "devices/indicators/signals_ui.h"

#include "devices/managers/mgs_manager.h"
#include "devices/managers/qhx_manager.h"
#include "engine/widgets/image.h"
#include "foundation/palette/color_manager.h"
#include "foundation/startup/application_manager.h"

namespace {

using enum ColorManager::ColorEnum;

void SetOutline(Image* outline, ColorManager::ColorEnum role) {
  if (outline) outline->borderColor = ColorManager::GetColor(role);
}

// A bad light is hollow, so that it can be told without its colour.
void SetLight(Image* light, ColorManager::ColorEnum role) {
  SetOutline(light, role);
  // Reads the border colour that SetOutline has just set, so the two calls must keep this order.
  if (light) light->color = role == InvalidSignal ? WHITE : light->borderColor;
}

}  // namespace

void DeviceSignalsUI::OnEnable() {
  // The instance is tested first because the `IsInUse` overrides read its settings unchecked. A
  // setting changed while the lights are enabled shows after the next enabling.
  isCapturingSignals = ApplicationManager::instance && IsInUse();
  if (strikeUI) strikeUI->SetActive(!isCapturingSignals);
}

bool VudozIderSignalsUI::IsInUse() const { return QHX_Manager::instance && ApplicationManager::instance->useVudozIder; }

void VudozIderSignalsUI::UpdateChannelStatus() {
  const auto& band = QHX_Manager::instance;
  // The flag is tested first: it is true only if the manager existed on enabling.
  const bool live = isCapturingSignals && band->IsConnected();
  const auto role = [](bool good) { return good ? ValidSignal : InvalidSignal; };
  // A negative acceleration value 1 turns every electrode light bad, whatever its own contact.
  for (int channel = 0; channel < std::ssize(ui.channels); ++channel)
    SetLight(ui.channels[channel], live ? role(band->GetAccel(1) >= 0 && band->GetChannelStatus(channel)) : Inactive);
  SetOutline(ui.outline, live ? role(band->IsValid()) : Inactive);
  SetLight(ui.ppgSignal, live ? role(band->GetPPGStatus()) : Inactive);
}

bool MageneSignalsUI::IsInUse() const {
  return MGS_Manager::instance && ApplicationManager::instance->controlBikeViaSensor;
}

void MageneSignalsUI::UpdateChannelStatus() {
  if (isCapturingSignals) SetOutline(&outline, MGS_Manager::instance->IsConnected() ? ValidSignal : Inactive);
}
