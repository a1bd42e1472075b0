#include "city/hud/cyclist_status_ui.h"

#include <cmath>

#include "city/ride/city_navigation_manager.h"
#include "city/ride/physical_training_activity.h"
#include "devices/attention/attention_reader.h"
#include "devices/managers/mgs_manager.h"
#include "devices/managers/qhx_manager.h"
#include "engine/widgets/groups.h"
#include "engine/widgets/label.h"
#include "foundation/startup/application_manager.h"

namespace {

constexpr float BAR_HEIGHT = 70;
constexpr Seconds REFRESH_INTERVAL = 1;

// What is left to ride, or for an explorer, who has nowhere to be, what has been ridden.
float DistanceToShow() {
  const PhysicalTrainingActivity& ride = *PhysicalTrainingActivity::instance;
  const ApplicationManager& app = *ApplicationManager::instance;
  if (app.CityExploreMode) return ride.GetDistanceCoveredInMeters();
  if (app.isDemo) return std::max(CityNavigationManager::DEMO_DISTANCE - ride.GetDistanceCoveredInMeters(), 0.f);
  return ride.GetDistanceLeftInMeters();
}

std::string Whole(float value) { return std::to_string(static_cast<int>(value)); }

}  // namespace

DistanceText DistanceText::Of(float metres) {
  if (metres < 1000) return {Whole(metres), "m"};
  return {fmt::format("{}", std::nearbyint(metres / 100.0) / 10), "Km"};
}

void CyclistStatusUI::Start() {
  StartAttentionBarReading();
  StartUpdate();
}

void CyclistStatusUI::StartAttentionBarReading() {
  ui.attentionBarReader.InitializeBars(ATTENTION_THRESHOLD, BAR_HEIGHT);
  ui.attentionBarReader.Stop();
  ui.attentionBarReader.Begin();
}

void CyclistStatusUI::StartUpdate() { RestartRoutine(refreshing, Refresh()); }

Routine CyclistStatusUI::Refresh() {
  for (;; co_await Wait(REFRESH_INTERVAL)) {
    // A device that the rider chose not to use may still be connected: its readings are not this ride's.
    const ApplicationManager& app = *ApplicationManager::instance;
    if (const auto& headband = QHX_Manager::instance)
      ui.heartRateUI.text = std::to_string(app.useVudozIder ? headband->GetHeartRate() : 0);
    // The bars' own reading: the demo's, and held while the headband's signal is not usable.
    ui.attentionValueUI.text = Whole(ui.attentionBarReader.GetAttention() * 100);
    if (const auto& sensor = MGS_Manager::instance)
      ui.cadenceUI.text = Whole(app.controlBikeViaSensor ? sensor->mageneData.Cadence : 0);
    const DistanceText distance = DistanceText::Of(DistanceToShow());
    ui.distanceUI.text = distance.number;
    ui.distanceUnitUI.text = distance.unit;
  }
}

void CyclistStatusUI::ToggleVisibility() {
  visible = !visible;
  ui.attentionBarReader.node().GetOrAdd<OpacityGroup>().alpha = visible ? 1 : 0;
}
