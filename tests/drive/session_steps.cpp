/*
 * Plays a whole session through taps and then compares the server's count of records with what was
 * made. RunSession signs in, pairs the devices, and alternates RideToNextGame with PlayToResults.
 * With faults it restarts the app twice before it counts, and ReachHub serves the first start and
 * both restarts.
 */
#include "tests/drive/session_steps.h"

#include "city/hud/location_prompt_ui.h"
#include "data/accounts/account_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "tests/drive/account_steps.h"
#include "tests/drive/device_steps.h"
#include "tests/drive/game_steps.h"
#include "tests/drive/hub_steps.h"
#include "tests/drive/ride_steps.h"
#include "training/session/session_manager.h"

namespace {

// A data folder that has been used before signs its user in by itself.
void ReachHub(Driver& driver, const std::optional<TestAccount>& account) {
  const auto isInHub = [] { return SceneLoader::instance->CurrentActiveScene == SCENE::TamselCenter; };
  const auto seesForm = [&] {
    // The form can be there and not yet take a tap, so both are asked. Sees comes first because
    // the result of Find is dereferenced.
    return driver.Sees("LoginForm/SignIn") && Driver::CanTap(*driver.Find("LoginForm/SignIn"));
  };
  driver.WaitFor(
      "the sign-in form or the hub",
      [&] {
        // Done at each check, since a popup may come up at any point of the wait.
        driver.DismissPopups();
        return isInHub() || seesForm();
      },
      TIME_TO_SIGN_IN);
  if (isInHub()) {
    const std::string& email = AccountManager::instance->GetUserProfile()->GetEmail();
    // Stops here so that the session is not recorded for another user than the one asked for.
    if (account && account->email != email) throw DriveError("This data folder is signed in as {}.", email);
    return driver.WaitForScene(SCENE::TamselCenter);
  }
  if (!account) SignUp(driver);
  SignIn(driver, account.value_or(TestAccount()));
}

void PairBothDevices(Driver& driver) {
  driver.DismissPopups();
  OpenConnectionPanel(driver);
  OpenHeadbandScreen(driver);
  PairHeadband(driver);
  OpenSensorScreen(driver);
  PairSensor(driver);
}

std::string RideToNextGame(Driver& driver) {
  const SessionManager& session = *SessionManager::instance;
  // Read before setting off, because the scene to wait for and the report both need the goal of
  // this ride.
  const LocationID location = session.GetCurrentTask()->GetLocationID();
  driver.DismissPopups();
  SetOff(driver);
  RideToDestination(driver);
  driver.Tap("Ride_Enter");
  driver.WaitForScene(SceneOf(location));
  const RideRecordPtr ride = session.GetRecentPhysicalTrainingSessions().back();
  return fmt::format("{}: rode {} m in {} s", LocationName(location), ride->GetDistanceTravelled(),
                     ride->GetTimeTakenInSeconds());
}

// What the server holds of that user, when it is the app's own.
std::optional<size_t> RecordsOnServer(const Driver& driver) {
  // Without the app's own server there is nothing to count, and RunSession leaves its comparison
  // out.
  if (!driver.app().server) return std::nullopt;
  return driver.server().HoldingsOf(AccountManager::instance->GetUserProfile()->GetEmail()).value().tasks.size();
}

}  // namespace

void RunSession(Driver& driver, const SessionSetup& setup) {
  ReachHub(driver, setup.account);
  if (setup.keepRepeats) driver.server().KeepRepeats(true);
  PairBothDevices(driver);
  // Needs the signed-in user's email, so it follows ReachHub, and it must precede the first ride
  // to be a true starting count.
  const std::optional<size_t> heldBefore = RecordsOnServer(driver);
  // Each task makes one ride record and one game record, so 3 tasks make 6.
  const size_t made = 2 * setup.tasks;

  // Injected after sign-in and pairing, which therefore do not meet the faults.
  for (const standins::Fault& fault : setup.faults) driver.server().Inject(fault);
  if (setup.tasks > 0) RideOut(driver);
  for (int task = 1; task <= setup.tasks; ++task) {
    const std::string ride = RideToNextGame(driver);
    PlayToResults(driver, Skill::Perfect);
    setup.report(fmt::format("{}. {}, {} level {} with a score of {}", task, ride,
                             TheGame().IsPassed() ? "passed" : "did not pass", TheGame().levelPlayed,
                             TheGame().gameScore));
    // The last game stays on its results, so 3 tasks ride on twice.
    if (task == setup.tasks) break;
    driver.Tap("Game_RideOn");
    driver.WaitForScene(SCENE::TamselLand);
  }

  if (!setup.faults.empty()) {
    // A sign-in while the faults last, and one once they are mended and a late store would have come.
    for (const bool mended : {false, true}) {
      // Waits one second past the window, so that a late store has landed before the last restart.
      if (mended) driver.RunFor(std::chrono::duration<double>(SessionRecord::LATE_STORE_WINDOW).count() + 1);
      driver.Restart();
      if (setup.keepRepeats) driver.server().KeepRepeats(true);
      // The first restart meets the faults again, and the second signs in without them.
      if (!mended)
        for (const standins::Fault& fault : setup.faults) driver.server().Inject(fault);
      ReachHub(driver, setup.account);
      driver.DismissPopups();
    }
  }
  // The count below would come out short while uploads are pending.
  driver.WaitFor("the uploads", [] { return !SessionManager::instance->moduleData->HasPendingUploads(); });
  if (!driver.problems.empty()) throw DriveError("{}", driver.problems.front());
  // With 4 records held before and 3 tasks, the server must hold 10. A lost record gives 9 and a
  // doubled one 11.
  if (heldBefore && RecordsOnServer(driver) != *heldBefore + made)
    throw DriveError("{} records were made, and the server has gained {}.", made,
                     *RecordsOnServer(driver) - *heldBefore);
  setup.report(fmt::format("{} records uploaded", made));
}
