// The history screen: a button for each recent session, and the figures of the chosen one.
#pragma once

#include "engine/widgets/button.h"
#include "training/hub/history/session_details_display.h"

// One entry of the list of sessions.
class SessionHistoryButton final : public Component {
 public:
  struct Widgets {
    Button& button;
    Label &number, &date;
    Node& chosenMark;
  };

  explicit SessionHistoryButton(const Widgets& widgets) : ui(widgets) {}

  Widgets ui;
};

class HistoryUI final : public Component {
 public:
  struct Widgets {
    // One of the two is shown.
    Node &content, &noSessionsUI;
    Node& sessionButtonsParent;
    Label& sessionNumUI;
    Node& dialogueScoreRow;
    Label &dialogueScoreUI, &taskScoreUI, &gameScoreUI, &attentionUI;
    Label &cyclingScoreUI, &cadenceUI, &heartRateUI, &spo2UI;
    SessionDetailsDisplay& details;
  };

  explicit HistoryUI(const Widgets& widgets)
      : ui(widgets), sessionButtons(PoolType::SessionHistoryButton, widgets.sessionButtonsParent) {}

  // Lists the sessions, oldest first, and shows the first.
  void PopulateSessionButtons();
  void ClearSessionButtons() { sessionButtons.Clear(); }
  void DisplaySessionDetails(const TamselCycleSessionRecord& session);

 private:
  void OnEnable() override { PopulateSessionButtons(); }

  Widgets ui;
  PooledList sessionButtons;
};
