/*
 * Brings a driven app to a game's start menu, through play and on to the results, without knowing
 * the rules of any game. What to do in play comes from the registered players, which are offered
 * the running game in turn until one accepts it. Playing for a time and playing to the results
 * share one loop, which alternates a player's turn with a frame. A game must be opened and started
 * before that loop runs, and a pause or an early end makes it fail.
 */
#include "tests/drive/game_steps.h"

#include "foundation/popups/popup_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "tests/drive/account_steps.h"
#include "tests/drive/device_steps.h"
#include "training/session/category.h"
#include "training/session/session_manager.h"

namespace {

using State = BrainTrainingActivity::State;

constexpr double LONGEST_GAME = 30 * 60;
constexpr float FOCUSED = 0.92f, UNFOCUSED = 0.04f;

bool IsOver() { return TheGame().CurrentState() == State::Results; }

}  // namespace

// A player returns true when the game is of its type, even if it found nothing to do, so the error
// means that none of them accepted the game.
void TakeTurn(Driver& driver, Skill skill) {
  for (const auto& [name, player] : GamePlayer::All())
    if (player(driver, TheGame(), skill)) return;
  throw DriveError("No player knows this game.");
}

void OpenGame(Driver& driver, const GameSetup& setup) {
  SessionManager& session = *SessionManager::instance;
  // Missing module data is taken to mean a driver not yet set up; a later call skips the sign-in
  // and the devices.
  if (!session.moduleData) {
    BeSignedIn(driver);
    ConnectDevices(driver);
  }
  // Levels are unlocked before the session starts, because its plan settles the level of each
  // task.
  for (const Task* task : session.GetTasksOfCategory(CategoryOf(setup.location)))
    session.GetActivityProgress(LocationName(task->locationID))->SetMaxUnlockedLevel(setup.level);
  session.StartNewSession();
  session.SetNextDestination(static_cast<int>(setup.location));
  session.CompleteCurrentTask();
  session.playsNeedleThreading = setup.needle;

  const SCENE scene = GameSceneOf(setup.location);
  SceneLoader::instance->LoadScene(scene, SCENE::CurrentScene, true);
  driver.WaitForScene(scene);
  // The plan gives every sustained-attention task level 1.
  if (setup.needle) TheGame().taskDetails->Level = setup.level;
}

void StartGame(Driver& driver) {
  // The state is read afresh for the second tap, as the first may have changed it. A game already
  // in play passes through untouched, which lets a caller start from anywhere. The wait relies on
  // the order of the states.
  if (TheGame().CurrentState() == State::Menu) driver.Tap("Game_Start");
  if (TheGame().CurrentState() == State::Start) driver.Tap("Countdown");
  driver.WaitFor("the countdown to end", [] { return TheGame().CurrentState() >= State::Play; });
}

void PlayUntil(Driver& driver, Skill skill, std::string_view what, const std::function<bool()>& condition) {
  // Set on every call, since an earlier one may have left the other level of attention behind.
  if (driver.app().plugin)
    Steer(driver, &standins::DeviceControls::attention, skill == Skill::Inattentive ? UNFOCUSED : FOCUSED);
  // The limit is in the app's time, not real time. The condition comes before the check for an
  // ended game, so waiting for the results themselves succeeds.
  for (const double end = driver.clock.Monotonic() + LONGEST_GAME; !condition(); driver.Step()) {
    if (IsOver() || TheGame().IsPauseState() || driver.clock.Monotonic() > end)
      throw DriveError("The game did not come to {}. The screen shows: {}", what, driver.DescribeScreen());
    if (TheGame().IsPlayState()) TakeTurn(driver, skill);
    // A turn may run frames of its own through its taps. Returning here keeps one more frame from
    // carrying the game past the wanted moment.
    if (condition()) return;
  }
}

void PlayFor(Driver& driver, Skill skill, double seconds) {
  const double end = driver.clock.Monotonic() + seconds;
  // The end of the game also satisfies the condition, so a short game ends the call early without
  // an error.
  PlayUntil(driver, skill, "that time", [&] { return driver.clock.Monotonic() >= end || IsOver(); });
}

void PlayToResults(Driver& driver, Skill skill) {
  constexpr double UPLOAD_TIME = 0.5;
  StartGame(driver);
  PlayUntil(driver, skill, "its results", IsOver);
  driver.RunFor(UPLOAD_TIME);
  // The condition acts as well as looks: each check answers what is showing, and it holds only
  // when there was nothing to answer and no popup is left.
  driver.WaitFor("the upload's popup to go",
                 [&] { return !driver.DismissPopups() && !PopupManager::instance->IsAnyShown(); });
}

Json LastUploadedGame(const Driver& driver) {
  const std::vector<standins::Call> calls = driver.server().Calls(HTTP::API_UPLOADTASK_TAMSELCYCLE);
  if (calls.empty()) throw DriveError("No game record was uploaded.");
  return Json::parse(calls.back().body);
}

void TourMenuAndInstructions(Driver& driver, std::string_view prefix) {
  driver.SettledShot(fmt::format("{}menu", prefix));
  driver.Tap("StartMenu/Game_HowToPlay");
  // The last page is known by its lack of a next button, so any number of pages will do.
  for (int page = 1;; ++page) {
    driver.SettledShot(fmt::format("{}how_to_{}", prefix, page));
    if (!driver.Sees("NextPage")) break;
    driver.Tap("NextPage");
  }
  driver.Tap("Game_GotIt");
}
