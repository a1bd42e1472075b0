/*
 * Gives a test account a made-up past and finds the way through the hub's screens. The functions
 * that add rides, games and schedules write to the module data that SessionManager holds, so the
 * user must be signed in before they run. OpenHubWithPast sees to that order: it signs in, lets
 * the caller add the past, passes the data through its file and loads the hub again. The remaining
 * steps tap their way from the home page over the connection panel to the city, each starting on
 * the screen where the one before it ended.
 */
#include "tests/drive/hub_steps.h"

#include "foundation/scenes/scene_loader.h"
#include "foundation/startup/application_manager.h"
#include "foundation/util/system_helper.h"
#include "training/activity/game_record.h"
#include "training/hub/story/dialogue_ui.h"
#include "training/session/session_manager.h"

namespace {

// The figures improve from day to day, with a wobble.
void AddStop(const DateTime& utc, int day, int stop) {
  // Ranges from 0 to 8 and depends on day and stop alone, so each run gets the same past. Day 3,
  // stop 2 gives (21 + 10) % 9 = 4, hence 520 + 66 + 120 = 706 metres. Only a wobble of 8 brings
  // an alert, and 0, 3 and 6 make the game a failed one.
  const int wobble = (day * 7 + stop * 5) % 9;
  AddPastRide(utc, {.metres = 520 + 22 * day + 30 * wobble,
                    .seconds = 190 + 6 * day + 9 * wobble,
                    .cadence = 46 + day + wobble,
                    .heartRate = 98 - day + 2 * wobble,
                    .score = 70 + 3 * wobble,
                    .alerts = wobble / 8});
  const Category category = ALL_CATEGORIES[stop];
  // The game ends its own length after the ride does, so it starts just as the ride is over.
  AddPastGame(utc.AddSeconds(SampleGame().seconds), {.place = LocationOf((day + stop) % LOCATION_SET_COUNT, category),
                                                     .level = SessionManager::instance->GetHighestLevel(category),
                                                     .passed = wobble % 3 != 0,
                                                     .score = 20 + 4 * day + 3 * wobble,
                                                     .attention = 55 + day + wobble});
}

void ConfirmRide(Driver& driver) {
  driver.Tap("TwoButtonPopup/button1");
  driver.WaitForScene(SCENE::TamselLand);
}

}  // namespace

void OpenHubWithPast(Driver& driver, const Action& past, const TestAccount& account) {
  BeSignedIn(driver, account);
  past();
  // Today's lists take whatever is added to them, so they are built anew from the file.
  SessionManager& session = *SessionManager::instance;
  // Save before the data is replaced, or what the past added would be lost. The new object gets
  // its activity progresses before the file is read into it.
  session.SaveModuleDataLocally();
  session.moduleData = std::make_shared<BrainTrainingModuleData>();
  session.moduleData->SetActivityProgresses();
  session.moduleData->LoadFromLocal();
  ReloadHub(driver);
}

void ReloadHub(Driver& driver) {
  SceneLoader::instance->LoadScene(SCENE::TamselCenter, SCENE::CurrentScene, true);
  driver.WaitForScene(SCENE::TamselCenter);
}

void AddPastRide(const DateTime& utc, const SampleRide& ride) {
  BrainTrainingModuleData& data = *SessionManager::instance->moduleData;
  data.AddCyclingSessionToHistory(RideEndingAt(utc, ride));
  data.AddTotalCyclingDuration(ride.seconds);
  data.AddTotalDistanceTravelled(ride.metres);
  data.SetOverallAverageCadence(ride.cadence);
  data.AddTotalCyclingCompleted();
}

void AddPastGame(const DateTime& utc, const SampleGame& game) {
  BrainTrainingModuleData& data = *SessionManager::instance->moduleData;
  const GameRecordPtr record = GameEndingAt(utc, game);
  // The progress is found by the record's own location and must exist already.
  EnterInProgress(*data.GetActivityProgress(record->GetLocationID()), *record);
  data.AddBrainTrainingSessionToHistory(record);
  data.AddTotalGameDuration(game.seconds);
  data.AddTotalGamesPlayed();
}

void AddFortnightOfTraining() {
  constexpr int TODAY = BrainTrainingModuleData::RECENT_DAYS - 1;
  constexpr double SECONDS_A_STOP = 480;
  // The oldest day goes first, because AddStop takes each game's level from the highest reached so
  // far.
  for (const int day : {1, 2, 3, 5, 6, 8, 9, 10, 12, TODAY}) {
    // Stops lie 480 seconds apart and count back from the present. Today's four rides end 1920,
    // 1440, 960 and 480 seconds ago, which leaves eight minutes for the last one's game.
    const int stops = day == TODAY ? 4 : GAMES_PER_SESSION;
    for (int stop = 0; stop < stops; ++stop)
      AddStop(Time::UtcNow().AddDays(day - TODAY).AddSeconds((stop - stops) * SECONDS_A_STOP), day, stop);
  }
}

void AddSchedule(int sessions, int finished) {
  BrainTrainingModuleData& data = *SessionManager::instance->moduleData;
  Json schedule = Json::array();
  for (int index = 0; index < sessions; ++index) {
    // With 5 sessions and 2 finished, the days are -4, -2, 0, 2 and 4 from now, so the first open
    // session falls on today.
    const DateTime day = Time::UtcNow().AddDays(2 * (index - finished));
    schedule.push_back(SystemHelper::DateTimeToString(day));
    // Enters the ride in the history only; the totals that AddPastRide would raise stay as they
    // are.
    if (index < finished) data.AddCyclingSessionToHistory(RideEndingAt(day));
  }
  // Only the module's file can set a schedule.
  Json stored = ParseJson(data.ConvertToJSON()).value();
  // The data was turned into JSON after the loop, so the rides just added are in it and survive
  // being read back.
  stored["schedule"] = schedule;
  if (const Status read = data.ParseFromLocalSerializedJSON(DumpJson(stored)); !read)
    throw DriveError("{}", read.error());
}

void OpenConnectionPanel(Driver& driver) {
  driver.Tap(ApplicationManager::instance->isDemo ? "Hub_StartDemo" : "Home/Hub_StartTraining");
  driver.WaitToSee("Connection");
}

void OpenHeadbandScreen(Driver& driver) { driver.Tap("Hub_Headband/Hub_Connect"); }

void OpenSensorScreen(Driver& driver) { driver.Tap("Hub_Sensor/Hub_Connect"); }

void ListenToStory(Driver& driver) {
  const DialogueUI& dialogue = *driver.WaitToSee("Dialogue").Get<DialogueUI>();
  while (!dialogue.DialogueCompleted) {
    driver.WaitFor("the end of a line", [&] { return driver.Sees("Dialogue/Next") || driver.Sees("Answer2"); });
    // The answer is picked by its assigned index, 0, and not by its place among the buttons. A
    // line without a question has no active answer, and only the tap on Next follows.
    for (DialogueChoiceButton* answer : dialogue.node().GetAllInChildren<DialogueChoiceButton>())
      if (answer->node().IsActive() && answer->AssignedAnswerIndex == 0) driver.Tap(answer->node());
    driver.Tap("Dialogue/Next");
  }
}

void RideOut(Driver& driver) {
  driver.Tap("Hub_LetsRide");
  // The demo goes from the tap straight to the popup, so waiting for a dialogue there would fail.
  if (!ApplicationManager::instance->isDemo) ListenToStory(driver);
  ConfirmRide(driver);
}

void RideOutWithoutSensor(Driver& driver) {
  driver.Tap("Hub_RideWithoutSensor");
  ConfirmRide(driver);
}
