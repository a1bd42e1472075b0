/*
 * Puts the session history's totals and today's figures into the dashboard's labels, rings and
 * marks. AssignValues covers the figures and categories, and AssignGoals the two goals. Both write
 * finished, translated strings, so they have to run again when the language or the local date
 * changes. OnCreate fills the figures, while the goals wait for OnEnable and are refreshed each
 * time the page is enabled.
 */
#include "training/hub/dashboard/dashboard_panel.h"

#include <algorithm>

#include "devices/connection/magene_connection_manager.h"
#include "devices/connection/vudozider_connection_manager.h"
#include "foundation/settings/settings_manager.h"
#include "foundation/startup/application_manager.h"
#include "foundation/text/text_manager.h"
#include "platform/strings.h"
#include "training/hub/dashboard/figure_text.h"
#include "training/session/session_manager.h"

namespace {

// Changes state that the whole app shares, not just this panel: debug play and demo are turned
// off, the sensor and VudozIder flags are turned on, and both connection managers stop connecting
// by themselves.
void EnterSignedInMode() {
  SessionManager::instance->isDebugPlay = false;
  ApplicationManager& app = *ApplicationManager::instance;
  app.controlBikeViaSensor = true;
  app.useVudozIder = true;
  app.isDemo = false;
  VudozIderConnectionManager::instance->AutoConnectEnabled = false;
  MageneConnectionManager::instance->AutoConnectEnabled = false;
}

void ShowGoal(const DashboardPanel::Goal& goal, std::string text, int done, int target) {
  goal.text.text = std::move(text);
  // The cast keeps the fraction: 15 of 30 minutes fills half the ring, where whole numbers would
  // give 0. More than the target, such as 45 of 30, stops at a full ring.
  goal.ring.fillAmount = std::min(static_cast<float>(done) / target, 1.f);
  goal.reachedMark.SetActive(done >= target);
}

}  // namespace

void DashboardPanel::OnCreate() {
  EnterSignedInMode();
  AssignValues();
  // Neither method is called by the labels themselves, so without these two lines the page would
  // keep its old language until the next enabling or the next day.
  SettingsManager::instance->e_OnLanguageChanged.Add(*this, &DashboardPanel::AssignGoals);
  SettingsManager::instance->e_OnLanguageChanged.Add(*this, &DashboardPanel::AssignValues);
}

// Today's figures and marks are those of the local date: at midnight the page starts the new day.
void DashboardPanel::Update() {
  const DateTime now = Time::LocalNow();
  // Compares the whole date and not just the day, so the same day number in another month still
  // counts as new. AssignValues stores the new date, which ends the refresh after one pass.
  if (std::tuple(now.year, now.month, now.day) == shownDay) return;
  AssignValues();
  AssignGoals();
}

void DashboardPanel::AssignValues() {
  const DateTime now = Time::LocalNow();
  shownDay = {now.year, now.month, now.day};
  const SessionManager& sm = *SessionManager::instance;
  const FigureText& figures = DASHBOARD_FIGURES;
  ui.OverallGameDuration.text = figures.FormatTimeFromIntSec(sm.GetAllTimeGameDuration());
  ui.OverAllDistanceTravelled.text = figures.FormatDistance(sm.GetAllTimeDistanceTravelledDashboard());
  ui.OverallCyclingDuration.text = figures.FormatTimeFromIntSec(sm.GetAllTimeCyclingDurationDashboard());
  ui.TotalGamePlayed.text = std::to_string(sm.GetAllTimeNumberOfGamesPlayed());
  ui.OverallAveragePedalRate.text = figures.FormatRate(sm.GetAllTimeAveragePedalRate(), "Dashboard_rpm");
  AssignCategories();
  ui.DailyAveHeartRate.text = figures.FormatRate(sm.GetDailyAverageHeartRate(), "Dashboard_bpm");
  ui.DailyDistanceTravelled.text = figures.FormatDistance(sm.GetDailyDistanceTravelled());
  ui.DailyAvePedalRate.text = figures.FormatRate(sm.GetDailyAveragePedalRate(), "Dashboard_rpm");
}

void DashboardPanel::AssignCategories() {
  const std::vector<Category> played = SessionManager::instance->GetCategoriesPlayedToday();
  const std::vector<Category> passed = SessionManager::instance->GetCategoriesPassedToday();
  ui.NoGamesPlayed.SetActive(played.empty());
  for (const CognitionSet& set : ui.CategoryCompleted) {
    // The passed mark is a child of the played mark, so it can be seen only while its parent is
    // active too. Both are set every time, which also clears yesterday's marks.
    set.Notif.parent()->SetActive(std::ranges::count(played, set.category) > 0);
    set.Notif.SetActive(std::ranges::count(passed, set.category) > 0);
  }
}

void DashboardPanel::AssignGoals() {
  const int games = static_cast<int>(SessionManager::instance->GetBrainTrainingSessionsToday().size());
  // Whole minutes, rounded down: 1799 seconds count as 29, and the goal of 30 is reached at 1800.
  const int minutes = SessionManager::instance->GetDailyCycleTimeSeconds() / 60;
  ShowGoal(ui.GamesCompleted, fmt::format("{}/{} {}", games, DAILY_GAMES, ToLower(Localized("GamesCompleted"))), games,
           DAILY_GAMES);
  ShowGoal(ui.MinutesCycled, fmt::format("{} /{} {}", minutes, DAILY_MINUTES, ToLower(Localized("MinutesCycled"))),
           minutes, DAILY_MINUTES);
}
