/*
 * Fills the history page each time it is enabled. PopulateSessionButtons rebuilds the list from
 * the session manager and opens the first session, and a click on an entry leads to the same
 * DisplaySessionDetails. That method marks the chosen entry, writes the summed figures and passes
 * the session on to the details list.
 */
#include "training/hub/history/history_ui.h"

#include "foundation/text/text_manager.h"
#include "training/session/session_manager.h"

void HistoryUI::PopulateSessionButtons() {
  ClearSessionButtons();
  const std::vector<SessionPtr> sessions = SessionManager::instance->GetSessions();
  ui.content.SetActive(!sessions.empty());
  ui.noSessionsUI.SetActive(sessions.empty());
  for (const SessionPtr& session : sessions) {
    const SessionHistoryButton::Widgets& entry = sessionButtons.Add<SessionHistoryButton>().ui;
    const DateTime day = DayOf(*session);
    // Session numbers count from 0 and are shown from 1, so session 4 reads "5".
    // DisplaySessionDetails compares this text and must add the same 1.
    entry.number.text = std::to_string(session->GetSessionNumber() + 1);
    entry.date.text = TextManager::GetLocalizedDate(day.day, day.month, -1);
    entry.button.node().name = "Session" + entry.number.text;
    // Entries come from a pool and may still carry the handler of an earlier use; without this a
    // click would open that session as well. The new handler holds its own SessionPtr.
    entry.button.e_OnClick.Remove(*this);
    entry.button.OnClick(*this, [this, session] { DisplaySessionDetails(*session); });
  }
  if (!sessions.empty()) DisplaySessionDetails(*sessions.front());
}

void HistoryUI::DisplaySessionDetails(const TamselCycleSessionRecord& session) {
  const std::string number = std::to_string(session.GetSessionNumber() + 1);
  for (const Node* item : sessionButtons.Items()) {
    const SessionHistoryButton::Widgets& entry = item->Get<SessionHistoryButton>()->ui;
    entry.chosenMark.SetActive(entry.number.text == number);
  }

  const SessionFigures figures = SumUpSession(session);
  ui.sessionNumUI.text = Localized("Hub_SessionNumber", number);
  ui.dialogueScoreUI.text = fmt::format("{}/2", session.GetDialogueScore());
  // The story's answers are not scored in this app, and a constant "0/2" would read as a failure.
  ui.dialogueScoreRow.SetActive(session.GetDialogueScore() > 0);
  ui.taskScoreUI.text = PassCountText(session);
  ui.attentionUI.text = std::to_string(figures.attention);
  ui.cadenceUI.text = std::to_string(figures.cadence);
  ui.heartRateUI.text = std::to_string(figures.heartRate);
  ui.spo2UI.text = std::to_string(figures.spo2);
  ui.gameScoreUI.text = std::to_string(figures.gameScore);
  ui.cyclingScoreUI.text = std::to_string(figures.cyclingScore);
  ui.details.SetDisplay(session);
}
