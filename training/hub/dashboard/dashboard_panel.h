// The hub's main dashboard: today's two goals, categories and ride figures, and the all-time totals. Its creation also
// sets the app's mode to that of a signed-in session, so the demo hub has none.
#pragma once

#include <tuple>
#include <vector>

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "training/session/category.h"
#include "training/session/session_history.h"

class DashboardPanel final : public Component {
 public:
  // A day's goal is one whole session.
  static constexpr int DAILY_GAMES = GAMES_PER_SESSION;
  static constexpr int DAILY_MINUTES = 30;

  struct CognitionSet {
    Category category;
    // The passed mark. Its parent is the played mark.
    Node& Notif;
  };

  struct Goal {
    Label& text;
    // Fills as the goal comes nearer.
    Image& ring;
    Node& reachedMark;
  };

  struct Widgets {
    Label &TotalGamePlayed, &OverallGameDuration;
    Label &OverallCyclingDuration, &OverAllDistanceTravelled, &OverallAveragePedalRate;
    Goal GamesCompleted, MinutesCycled;
    Node& NoGamesPlayed;
    Label &DailyAveHeartRate, &DailyAvePedalRate, &DailyDistanceTravelled;
    std::vector<CognitionSet> CategoryCompleted;
  };

  explicit DashboardPanel(Widgets widgets) : ui(std::move(widgets)) {}

  // All but the goals.
  void AssignValues();

 private:
  void OnCreate() override;
  void OnEnable() override { AssignGoals(); }
  void Update() override;

  void AssignGoals();
  void AssignCategories();

  Widgets ui;
  // The local year, month and day that the figures are of.
  std::tuple<int, int, int> shownDay;
};
