/*
 * Shows one session's date and finished games, then picks the remark that fits its progress.
 */
#include "training/hub/history/session_details_display.h"

#include "training/session/statistics.h"

bool SessionDetailsDisplay::SetDisplay(const TamselCycleSessionRecord& session) {
  // A session without a completion time gets today's date.
  const DateTime day = session.GetDateTimeCompleted().empty() ? Time::LocalNow() : DayOf(session);
  ui.dateText.text = fmt::format("{:04}-{:02}-{:02}", day.year, day.month, day.day);

  const std::vector<GameRecordPtr> games = GamesDone(session);
  rows.Clear();
  for (const GameRecordPtr& game : games) rows.Add<SessionDetails::CognitiveTaskDetailItem>().Show(*game);

  // With 3 of 5 games done, the list and the continue remark are shown and the result is false.
  // With none done, only the start remark is.
  const bool begun = !games.empty();
  const bool gamesRemain = std::ssize(games) < session.GetTaskRecordCount();
  ui.taskItemsParent.SetActive(begun);
  ui.startSessionUI.SetActive(!begun);
  ui.continueSessionUI.SetActive(begun && gamesRemain);
  return begun && !gamesRemain;
}
