// The hub of a new user and that of a regular one, the way to the city with its story, and the demo's hub.
#include "tests/drive/account_steps.h"
#include "tests/drive/device_steps.h"
#include "tests/drive/hub_steps.h"
#include "tests/drive/registry.h"
#include "training/hub/story/dialogue_ui.h"
#include "training/session/session_manager.h"

namespace {

// Time a page runs between the tap on its tab and its picture, so that graphs are drawn at their
// full height.
constexpr double GRAPHS_RISE = 1;

void VisitPage(Driver& driver, const char* tab, const char* shot) {
  driver.Tap(tab);
  driver.RunFor(GRAPHS_RISE);
  driver.Shot(shot);
}

// Expects the hub to be open on its home page, which is pictured without a tap, and leaves it on
// the schedule. A caller that wants another page afterwards has to tap its tab.
void VisitPages(Driver& driver) {
  driver.SettledShot("home");
  VisitPage(driver, "Hub_Mind", "mind");
  VisitPage(driver, "Hub_Body", "body");
  VisitPage(driver, "Hub_History", "history");
  VisitPage(driver, "Hub_Compare", "compare");
  VisitPage(driver, "Hub_Schedule", "schedule");
}

const TourStop EMPTY("hub_empty", [](Driver& driver) {
  BeSignedIn(driver);
  VisitPages(driver);
});

const TourStop FULL("hub_full", [](Driver& driver) {
  OpenHubWithPast(driver, AddFortnightOfTraining);
  VisitPages(driver);
  driver.Tap("Hub_Mind");
  // The names are temporaries, but they live until the whole call has returned, so the pointers
  // from c_str() stay valid inside VisitPage.
  for (const Category category : ALL_CATEGORIES)
    if (category != Category::Working_Memory)
      VisitPage(driver, CategoryName(category).c_str(), ("mind_" + CategoryName(category)).c_str());
  driver.Tap("Hub_Compare");
  driver.RunFor(GRAPHS_RISE);
  driver.Tap("Column1/SessionChoice");
  driver.SettledShot("compare_choice");
  // The Home page, left open past midnight.
  driver.Tap("Hub_Home");
  const DateTime now = Time::LocalNow();
  // Seconds left of the local day. At 21:30:15 this is 3 * 3600 - 30 * 60 - 15 = 8985, or 2 hours,
  // 29 minutes and 45 seconds.
  const double toMidnight = (24 - now.hour) * 3600 - now.minute * 60 - now.second;
  // The span is counted in local time but added to UTC, which works because it is a duration. The
  // extra 60 seconds put the clock at a minute past midnight, and the short run lets the open page
  // notice the new day.
  driver.clock.SetUtc(Time::UtcNow().AddSeconds(toMidnight + 60));
  driver.RunFor(1);
  driver.SettledShot("home_next_day");
});

const TourStop SCHEDULE("hub_schedule", [](Driver& driver) {
  // The very long name tries the layout wherever the user's name is shown.
  OpenHubWithPast(driver, [] { AddSchedule(12, 3); }, {.name = "Wilhelmina Josephine van der Westhuizen-Ramanathan"});
  VisitPage(driver, "Hub_Schedule", "under_way");
});

// Opens the connection panel in each state a rider can meet: nothing connected, headband alone,
// both devices, and both already connected on a fresh page. Only then does it set off and go
// through the story to the city prompt.
const TourStop RIDE_OUT("hub_ride_out", [](Driver& driver) {
  BeSignedIn(driver);
  OpenConnectionPanel(driver);
  driver.SettledShot("waiting");
  ConnectHeadband(driver);
  driver.Tap("Hub_RideWithoutSensor");
  driver.SettledShot("without_sensor");
  // The second button turns down riding without a sensor; the panel is then opened again to
  // connect both devices.
  driver.Tap("TwoButtonPopup/button2");
  OpenConnectionPanel(driver);
  ConnectDevices(driver);
  driver.SettledShot("ready");
  // The next visit builds the page anew while both devices stay connected.
  ReloadHub(driver);
  OpenConnectionPanel(driver);
  driver.SettledShot("ready_next_visit");

  driver.Tap("Hub_LetsRide");
  // Pass 0 taps nothing and waits for the first line; every later pass taps "Dialogue/Next" once,
  // so the picture "story_line_5" comes after five taps. The loop ends when the answers show.
  for (int line = 0; !driver.Sees("Answer2"); ++line) {
    if (line > 0) driver.Tap("Dialogue/Next");
    // Waits for either, because the last tap brings up the answers where another line would have
    // been.
    driver.WaitFor("a line", [&] { return driver.Sees("Dialogue/Next") || driver.Sees("Answer2"); });
    if (line == 0 || line == 5) driver.Shot(fmt::format("story_line_{}", line));
  }
  driver.SettledShot("story_question");
  // Picks a button whose AssignedAnswerIndex is not 0. If "Answer0" itself carries 0, "Answer1" is
  // tapped, which carries another index as long as no two buttons share one.
  driver.Tap(driver.Find("Answer0")->Get<DialogueChoiceButton>()->AssignedAnswerIndex != 0 ? "Answer0" : "Answer1");
  driver.WaitToSee("Dialogue/Next");
  driver.Shot("story_verdict");
  driver.Tap("Dialogue/Next");
  driver.Tap("Dialogue/Pause");
  driver.SettledShot("story_paused");
  driver.Tap("Dialogue_Resume");
  ListenToStory(driver);
  driver.SettledShot("city_prompt");
});

// Provokes storage failures in turn: unreadable files at start, a write that fails, and an
// unreadable history while the server is out of reach.
const TourStop STORAGE("hub_storage", [](Driver& driver) {
  BeSignedIn(driver);
  for (const char* file : {"Settings.zip", "MageneConnections.zip", "mei@example.com/UserProfile.zip",
                           "mei@example.com/BrainTrainingModuleData.zip"})
    if (!WriteFileAtomically(driver.dataFolder() / file, "PK not a record")) throw DriveError("Cannot write {}", file);
  driver.Restart();
  driver.WaitForScene(SCENE::TamselCenter);
  driver.WaitToSee("OkPopup/button");
  driver.SettledShot("unreadable");
  driver.DismissPopups();

  SessionManager& session = *SessionManager::instance;
  {
    // Fails every write it is asked about, but only within this block. It has to end before the
    // second save below, which is meant to go through.
    const ScopedWriteFault fullDisk([](auto) { return true; });
    session.moduleData->AddCyclingSessionToHistory(std::make_shared<PhysicalTrainingSessionRecord>());
    session.SaveModuleDataLocally();
  }
  driver.WaitToSee("OkPopup/button");
  driver.SettledShot("results_not_stored");
  driver.DismissPopups();
  session.SaveModuleDataLocally();

  // Offline, the history cannot come back from the account.
  const Path history = driver.dataFolder() / "mei@example.com/BrainTrainingModuleData.zip";
  if (!WriteFileAtomically(history, "PK not a record")) throw DriveError("Cannot write {}", history.string());
  driver.Restart();
  // This fault stays in force until ClearFaults, so the sign-in and the history both have to do
  // without the server.
  driver.server().Inject({});
  driver.Tap("TwoButtonPopup/button1");
  driver.WaitToSee("OkPopup/button");
  driver.DismissPopups();
  driver.WaitForScene(SCENE::TamselCenter);
  driver.WaitToSee("OkPopup/button");
  driver.SettledShot("unreadable_offline");
  driver.DismissPopups();
  driver.server().ClearFaults();
  // The tour reports whatever is left in `problems` as faults once a stop is over. The failures
  // here were provoked on purpose, so they are cleared.
  driver.problems.clear();
});

const TourStop DEMO("hub_demo", [](Driver& driver) {
  EnterDemo(driver);
  driver.SettledShot("home");
  OpenConnectionPanel(driver);
  driver.Tap("Hub_Sensor/Hub_UseDevice");
  driver.SettledShot("devices");
});

// The hub and its history are made ready outside the measurement. Each run comes before its tap,
// so the first three seconds measured are of the page the hub opens on, and each later run is of
// the tab tapped before it.
const BenchScene HUB("hub", [](Driver& driver) {
  OpenHubWithPast(driver, AddFortnightOfTraining);
  driver.Measure([&] {
    for (const char* tab : {"Hub_Mind", "Hub_Body", "Hub_History", "Hub_Compare", "Hub_Home"}) {
      driver.RunFor(3);
      driver.Tap(tab);
    }
  });
});

}  // namespace
