/*
 * Compares sessions in columns, each with a dropdown and a set of displays. An option is a place
 * counted back from the newest session, and ShowOption passes it to the column's displays, which
 * look the session up and redraw. OnCreate connects the dropdowns once, while OnEnable rebuilds
 * their lists and selects the starting sessions.
 */
#include "training/hub/history/session_comparison_ui.h"

#include "foundation/text/text_manager.h"
#include "training/session/session_manager.h"

namespace {

std::string OptionText(const TamselCycleSessionRecord& session) {
  const DateTime day = DayOf(session);
  // Pads the number to two characters, so "7 " takes as many as "12".
  const std::string number = fmt::format("{:<2}", session.GetSessionNumber() + 1);
  return fmt::format("{}   {:04}/{:02}/{:02}", Localized("Hub_SessionNumber", number), day.year, day.month, day.day);
}

void ShowOption(const SessionComparisonUI::SessionColumn& column, int option) {
  for (SessionDisplay* display : column.displays) display->SetDisplay(option);
}

}  // namespace

void SessionDisplay::SetDisplay(int value) {
  if (const SessionPtr session = SessionManager::instance->GetLatestSession(value)) Show(*session);
}

void CognitiveSummaryDisplay::Show(const TamselCycleSessionRecord& session) {
  // Hands the old rows back first, or the new session's games would be added below them.
  ClearSpawnedObjects();
  for (const GameRecordPtr& game : GamesDone(session)) rows.Add<SessionDetails::CognitiveTaskDetailItem>().Show(*game);
}

void PhysicalSummaryDisplay::Show(const TamselCycleSessionRecord& session) {
  ClearSpawnedObjects();
  int place = 0;
  for (const RideRecordPtr& ride : RidesDone(session)) {
    // Counts rides that have a number too, so a second ride without one shows 2 whatever the first
    // shows.
    ++place;
    // A ride has no number until the server gives it one.
    rows.Add<SessionDetails::PhysicalTaskDetailItem>().SetTaskDetailItem(
        ride->GetCyclingNo() > 0 ? ride->GetCyclingNo() : place, ride->GetCadence(), ride->GetHeartRate(),
        ride->GetSPO2(), ride->GetNumAlerts(), ride->GetPassed());
  }
}

void SessionComparisonUI::OnCreate() {
  for (const SessionColumn& column : ui.columns)
    column.dropdown.e_OnValueChanged.Add(*this, [&column](int option) { ShowOption(column, option); });
}

void SessionComparisonUI::OnEnable() {
  const bool enough = SessionManager::instance->GetSessions().size() >= ui.columns.size();
  ui.content.SetActive(enough);
  ui.tooFewSessionsUI.SetActive(!enough);
  if (!enough) return;
  for (int column = 0; column < std::ssize(ui.columns); ++column) {
    // Column 0 starts with the newest session and column 1 with the one before it. The dropdown is
    // set without notifying, so the displays need the explicit ShowOption.
    SetupDropdownContent(column, column);
    ShowOption(ui.columns[column], column);
  }
}

void SessionComparisonUI::SetupDropdownContent(int dropdownIndex, int selectedValue) {
  Dropdown& dropdown = ui.columns.at(dropdownIndex).dropdown;
  dropdown.options.clear();
  // Inserting at the front turns the oldest-first list around: sessions 1, 2, 3 become 3, 2, 1,
  // and option 0 agrees with GetLatestSession(0).
  for (const SessionPtr& session : SessionManager::instance->GetSessions())
    dropdown.options.insert(dropdown.options.begin(), OptionText(*session));
  dropdown.SetValueWithoutNotify(selectedValue);
}
