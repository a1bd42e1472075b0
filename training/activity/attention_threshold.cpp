/*
 * Chooses the attention threshold from the state of the headband: whether there is a manager,
 * whether a band is connected, its version and its electrodes. Some of these cases return a fixed
 * minimum, and the others raise theirs with the level.
 */
#include "training/activity/attention_threshold.h"

#include <cmath>

#include "devices/managers/qhx_manager.h"
#include "foundation/startup/application_manager.h"
#include "platform/strings.h"

float CalculateIncreasedAttentionThreshold(int selectedLevel) {
  using Band = QHX_Manager;
  // The increase compounds from level 1, which gives the base itself. With an increase of 0.1,
  // level 3 gives base * 1.21, and level 0, that of ordinary play, gives base / 1.1.
  const auto raised = [selectedLevel](float base, float increase) {
    return base * std::pow(1 + increase, static_cast<float>(selectedLevel - 1));
  };
  const Handle<Band>& band = Band::instance;
  if (!band) return Band::KB1_MIN_FOCUSED_THRESHOLD;
  if (!band->IsConnected()) {
    const ApplicationManager& app = *ApplicationManager::instance;
    return app.isDemo && !app.useVudozIder ? Band::KB2_FRONTALONLY_MIN_FOCUSED_THRESHOLD
                                           : Band::KB1_MIN_FOCUSED_THRESHOLD;
  }
  const std::string version = band->GetConnectedKBVersion();
  // The order counts: a version text that holds both digits is taken here.
  if (Contains(version, "1")) return raised(Band::KB1_MIN_FOCUSED_THRESHOLD, Band::KB1_THRESHOLD_PERCENTAGE_INCREASE);
  if (!Contains(version, "2")) return Band::KB1_MIN_FOCUSED_THRESHOLD;
  if (band->channelMode == Band::ChannelMode::FRONTAL_ELECTRODES_ONLY)
    return Band::KB2_FRONTALONLY_MIN_FOCUSED_THRESHOLD;
  return raised(Band::KB2_MIN_FOCUSED_THRESHOLD, Band::KB2_THRESHOLD_PERCENTAGE_INCREASE);
}
