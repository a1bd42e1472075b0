/*
 * Fills the schedule list each time the panel is enabled, then scrolls it. One number from the
 * session manager, the count of finished sessions, decides each row's status, which button shows
 * and how far the list scrolls. PopulateSchedule has to run before SnapToSelection, which measures
 * the list by the rows that the first has added.
 */
#include "training/hub/history/training_ui.h"

#include "foundation/text/text_manager.h"
#include "foundation/util/system_helper.h"
#include "training/session/session_manager.h"

namespace {

// Today's last session has had some of its games, but not all.
bool IsSessionUnderWay() {
  const SessionPtr latest = SessionManager::instance->GetLatestSession();
  return latest && DayOf(*latest) == Time::LocalNow().Date() && latest->CurTaskIndex < GAMES_PER_SESSION;
}

}  // namespace

// With 3 sessions finished, indexes 0 to 2 are Completed, 3 is Open and 4 onwards are Closed, so
// no more than one row is open.
TrainingStatusUI::Status TrainingStatusUI::StatusOf(int scheduleIndex, int sessionsFinished) {
  if (scheduleIndex < sessionsFinished) return Status::Completed;
  return scheduleIndex == sessionsFinished ? Status::Open : Status::Closed;
}

void TrainingStatusUI::SetStatus(Status status) {
  // The keys stand in the order of the Status enumerators, which index them. A new status needs
  // its key at the same position.
  constexpr std::array KEYS{"Hub_Open", "Hub_Closed", "Hub_Completed"};
  ui.statusText.text = Localized(KEYS.at(static_cast<size_t>(status)));
  ui.icon_Open.SetActive(status == Status::Open);
  ui.icon_Closed.SetActive(status == Status::Closed);
  ui.icon_Completed.SetActive(status == Status::Completed);
}

void TrainingItemUI::DisplayData(int sessionNo, std::string_view datetime, TrainingStatusUI::Status status) {
  const DateTime day = SystemHelper::StringToDateTime(datetime);
  ui.sessionUI.text = std::to_string(sessionNo + 1);
  ui.dateUI.text = TextManager::GetLocalizedDayDate(day.day, day.month, day.year);
  ui.trainingStatusUI.SetStatus(status);
}

void TrainingUI::OnEnable() {
  PopulateSchedule();
  SnapToSelection();
}

void TrainingUI::PopulateSchedule() {
  const std::vector<std::string> schedule = SessionManager::instance->GetSchedule();
  const int count = std::min<int>(schedule.size(), MAX_ITEMS);
  const int finished = SessionManager::instance->GetNumSessionsFinished();
  itemObjs.Clear();
  for (int index = 0; index < count; ++index)
    itemObjs.Add<TrainingItemUI>().DisplayData(index, schedule[index], TrainingStatusUI::StatusOf(index, finished));

  const bool anyOpen = finished < count;
  ui.noScheduleUI.SetActive(count == 0);
  ui.scrollbar.node().parent()->SetActive(count > 0);
  ui.finishedScheduledSessionUI.SetActive(count > 0 && !anyOpen);
  ui.startSessionBtn.SetActive(anyOpen && !IsSessionUnderWay());
  ui.continueSessionBtn.SetActive(anyOpen && IsSessionUnderWay());
}

void TrainingUI::SnapToSelection() {
  const int last = static_cast<int>(itemObjs.Items().size()) - 1;
  // With fewer than two rows there is nothing to scroll, and the division below would be by zero.
  if (last <= 0) return;
  // With 10 rows and 4 finished this gives 3, and a progress of 3/9. The clamp turns the -1 of a
  // user who has finished none into the first row.
  const int lastCompleted = std::clamp(SessionManager::instance->GetNumSessionsFinished() - 1, 0, last);
  ui.scrollbar.SetProgress(static_cast<float>(lastCompleted) / last);
}
