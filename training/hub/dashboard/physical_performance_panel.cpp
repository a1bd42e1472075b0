/*
 * Fills four charts from the session manager whenever the panel is enabled. AssignValues has the
 * daily averages calculated first, then hands Fill a recent figure, a daily series and a formatter
 * for each chart.
 */
#include "training/hub/dashboard/physical_performance_panel.h"

#include "training/hub/dashboard/figure_text.h"
#include "training/session/session_manager.h"

namespace {

// One formatter serves the figure and both axis ends, so the three texts share a unit. The figure
// is written even when the days hold no data.
void Fill(const PhysicalPerformancePanel::Chart& chart, int figure, const std::vector<float>& days,
          const std::function<std::string(int)>& format) {
  chart.figure.text = format(figure);
  const bool hasData = HasData(days);
  chart.noData.SetActive(!hasData);
  // Leaves the axis texts as they were, so they may still hold values from an earlier fill.
  if (!hasData) return chart.graph.HideGraph();

  const ValueRange range = RangeOf(days);
  chart.highest.text = format(static_cast<int>(range.max));
  // The casts drop the fraction, so 71.8 reads as 71. A flat range shows 0 at the foot in place of
  // its minimum.
  chart.lowest.text = format(range.IsFlat() ? 0 : static_cast<int>(range.min));
  chart.graph.ShowGraph(days);
}

}  // namespace

void PhysicalPerformancePanel::AssignValues() {
  SessionManager& sm = *SessionManager::instance;
  sm.CalculateDailyCyclingAverages();
  Fill(ui.HeartRate, sm.GetRecentAverageHeartRate(), sm.DailyAverageHeartRate(),
       [](int rate) { return PHYSICAL_FIGURES.FormatRate(rate, "Dashboard_bpm"); });
  Fill(ui.PedalRate, sm.GetRecentAveragePedalRate(), sm.DailyAverageCadence(),
       [](int rate) { return PHYSICAL_FIGURES.FormatRate(rate, "Dashboard_rpm"); });
  Fill(ui.DistanceTravelled, sm.GetRecentDistanceTravelled(), sm.DailyTotalDistance(),
       [](int metres) { return PHYSICAL_FIGURES.FormatDistance(metres); });
  Fill(ui.CyclingDuration, sm.GetRecentCycleTimeSeconds(), sm.DailyTotalCyclingDuration(),
       [](int seconds) { return PHYSICAL_FIGURES.FormatTimeFromIntSec(seconds); });
}
