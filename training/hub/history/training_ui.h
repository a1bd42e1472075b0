// The schedule panel: the user's scheduled sessions, each with its date and whether it is done, next or still to come.
#pragma once

#include "engine/widgets/scroll_view.h"
#include "training/hub/history/session_rows.h"

class TrainingStatusUI final : public Component {
 public:
  enum class Status { Open, Closed, Completed };

  struct Widgets {
    Label& statusText;
    Node &icon_Open, &icon_Closed, &icon_Completed;
  };

  explicit TrainingStatusUI(const Widgets& widgets) : ui(widgets) {}

  static Status StatusOf(int scheduleIndex, int sessionsFinished);
  void SetStatus(Status status);

 private:
  Widgets ui;
};

class TrainingItemUI final : public Component {
 public:
  struct Widgets {
    Label &sessionUI, &dateUI;
    TrainingStatusUI& trainingStatusUI;
  };

  explicit TrainingItemUI(const Widgets& widgets) : ui(widgets) {}

  void DisplayData(int sessionNo, std::string_view datetime, TrainingStatusUI::Status status);

 private:
  Widgets ui;
};

class TrainingUI final : public Component {
 public:
  static constexpr int MAX_ITEMS = 49;

  struct Widgets {
    // Its content takes the items.
    ScrollView& scrollbar;
    Node &startSessionBtn, &continueSessionBtn, &finishedScheduledSessionUI, &noScheduleUI;
  };

  explicit TrainingUI(const Widgets& widgets)
      : ui(widgets), itemObjs(PoolType::TrainingItem, widgets.scrollbar.content()) {}

  void PopulateSchedule();
  // Scrolls to the last session that was completed.
  void SnapToSelection();

 private:
  void OnEnable() override;

  Widgets ui;
  PooledList itemObjs;
};
