// The comparison screen: sessions side by side, each column with a list to choose its session from.
#pragma once

#include "engine/widgets/dropdown.h"
#include "training/hub/history/session_rows.h"

// One aspect of a session in a column.
class SessionDisplay : public Component {
 public:
  // The session that many places before the newest, as the column's list counts. Nothing changes when there is none.
  void SetDisplay(int value);
  void SetDisplay(const TamselCycleSessionRecord& session) { Show(session); }

 private:
  virtual void Show(const TamselCycleSessionRecord& session) = 0;
};

class SummaryDisplay : public SessionDisplay {
 public:
  void ClearSpawnedObjects() { rows.Clear(); }

 protected:
  SummaryDisplay(PoolType pool, Node& taskItemsParent) : rows(pool, taskItemsParent) {}

  PooledList rows;
};

class CognitiveSummaryDisplay final : public SummaryDisplay {
 public:
  explicit CognitiveSummaryDisplay(Node& taskItemsParent)
      : SummaryDisplay(PoolType::CognitiveTaskItem, taskItemsParent) {}

 private:
  void Show(const TamselCycleSessionRecord& session) override;
};

class PhysicalSummaryDisplay final : public SummaryDisplay {
 public:
  explicit PhysicalSummaryDisplay(Node& taskItemsParent)
      : SummaryDisplay(PoolType::PhysicalTaskItem, taskItemsParent) {}

 private:
  void Show(const TamselCycleSessionRecord& session) override;
};

class TaskScoreUI final : public SessionDisplay {
 public:
  explicit TaskScoreUI(Label& totalScoreUI) : totalScoreUI(totalScoreUI) {}

 private:
  void Show(const TamselCycleSessionRecord& session) override { totalScoreUI.text = PassCountText(session); }

  Label& totalScoreUI;
};

class SessionComparisonUI final : public Component {
 public:
  struct SessionColumn {
    Dropdown& dropdown;
    std::vector<SessionDisplay*> displays;
  };

  struct Widgets {
    // The second is shown in place of the first while there are fewer sessions than columns.
    Node &content, &tooFewSessionsUI;
    std::vector<SessionColumn> columns;
  };

  explicit SessionComparisonUI(Widgets widgets) : ui(std::move(widgets)) {}

  // Lists the sessions, newest first.
  void SetupDropdownContent(int dropdownIndex, int selectedValue);

 private:
  void OnCreate() override;
  void OnEnable() override;

  Widgets ui;
};
