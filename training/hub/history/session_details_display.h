// The date and the games of one session.
#pragma once

#include "training/hub/history/session_rows.h"

class SessionDetailsDisplay final : public Component {
 public:
  struct Widgets {
    Label& dateText;
    Node& taskItemsParent;
    // For a session with no game done, and for one with games still to do.
    Node &startSessionUI, &continueSessionUI;
  };

  explicit SessionDetailsDisplay(const Widgets& widgets)
      : ui(widgets), rows(PoolType::CognitiveTaskItem, widgets.taskItemsParent) {}

  // Whether the session has games, and all of them are done.
  bool SetDisplay(const TamselCycleSessionRecord& session);

 private:
  Widgets ui;
  PooledList rows;
};
