/*
 * Writes game and ride records into pooled rows and gives the rows back when a list is cleared. It
 * also forms the pass count that the history and comparison pages share.
 */
#include "training/hub/history/session_rows.h"

#include "training/session/session_manager.h"

namespace SessionDetails {

void CognitiveTaskDetailItem::SetTaskDetailItem(std::string taskName, int level, bool passed) {
  ui.taskNameUI.text = std::move(taskName);
  ui.taskLevelUI.text = std::to_string(level);
  ui.passedObj.SetActive(passed);
}

void CognitiveTaskDetailItem::Show(const BrainTrainingSessionRecord& game) {
  // A name that LocationFromName cannot resolve is treated as NONE, and PlacePicture is not called
  // for it. The emblem is set in either case, since a reused row still holds its last picture.
  const LocationID place = LocationFromName(game.GetLocationID()).value_or(LocationID::NONE);
  ui.emblem.picture = place == LocationID::NONE ? "" : PlacePicture(place);
  SetTaskDetailItem(SessionManager::GetLocationNameViaIDString(game.GetLocationID()), game.GetLevel(),
                    game.GetPassed());
}

void PhysicalTaskDetailItem::SetTaskDetailItem(int cyclingNo, int cadence, int heartRate, int spo2, int alerts,
                                               bool passed) {
  ui.cyclingNoUI.text = std::to_string(cyclingNo);
  ui.cadenceUI.text = std::to_string(cadence);
  ui.heartRateUI.text = std::to_string(heartRate);
  ui.spo2UI.text = std::to_string(spo2);
  ui.alertsUI.text = std::to_string(alerts);
  ui.passedObj.SetActive(passed);
}

}  // namespace SessionDetails

void PooledList::Clear() {
  // The exchange empties the list before the rows are stored, so a second Clear finds nothing and
  // no row is stored twice.
  for (Node* item : std::exchange(spawnedObjs, {})) ObjectPoolHandler::Store(*item);
}

std::string PassCountText(const TamselCycleSessionRecord& session) {
  const SessionFigures figures = SumUpSession(session);
  // Passed over total: 3 passed out of 5 gives "3/5".
  return fmt::format("{}/{}", figures.passed, figures.total);
}
