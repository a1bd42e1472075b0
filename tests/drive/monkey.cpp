// The verb `monkey`: random touches, pauses, restarts, kills and faults, mixed with enough good sense to get
// everywhere. It fails on a problem that the app reports, on a screen with no way out, and on a record that is lost or
// doubled.
#include "data/accounts/login_manager.h"
#include "engine/ui/control.h"
#include "engine/ui/screen.h"
#include "foundation/scenes/scene_loader.h"
#include "tests/drive/account_steps.h"
#include "tests/drive/device_steps.h"
#include "tests/drive/game_steps.h"
#include "tests/drive/record_ledger.h"
#include "training/session/level_table.h"
#include "training/session/session_manager.h"

namespace {

using standins::DeviceControls;
using standins::Fault;

// Longer than any request may take, and any fault lasts.
constexpr double LONGEST_WAIT = 240;
constexpr int MOST_TAPS_WITHOUT_CHANGE = 400;
constexpr float LONGEST_FAULT = 40;

// What someone who wants to train would tap, the most pressing first.
constexpr const char* WAYS_ON[] = {"OkPopup2/button",
                                   "OkPopup/button",
                                   "TwoButtonPopup/button1",
                                   "AdjustHeadband/OK",
                                   "AvatarChoice/ConfirmAvatar",
                                   "AvatarChoice/Avatar1",
                                   "Game_GotIt",
                                   "Game_RideOn",
                                   "Results/Game_BackToCentre",
                                   "Game_Resume",
                                   "Game_Start",
                                   "Countdown",
                                   "Ride_Enter",
                                   "Ride_Resume",
                                   "TaskList/OK",
                                   "Ride_MapClose",
                                   "Dialogue_Resume",
                                   "Dialogue/Next",
                                   "Answer1",
                                   "Hub_LetsRide",
                                   "Hub_StartTraining",
                                   "Hub_ContinueTraining",
                                   "Hub_ExitDemo",
                                   "Hub_Home",
                                   "Close",
                                   "Back"};

// Each text is a kind that careless handling could misread: nothing at all, markup, format braces,
// JSON punctuation, a path, other scripts, printf signs and control characters.
constexpr const char* ODD_TEXTS[] = {"",       "a",       "<b>x</b> {0} #1", "\"[,]\"\\", "../../etc", "美玲 ทดสอบ 🚲",
                                     "%s\n\t", "12345678"};
constexpr Key KEYS[] = {Key::Tab, Key::Enter, Key::Escape, Key::Backspace, Key::Left, Key::Right, Key(' '), Key('l')};
constexpr glm::ivec2 WINDOWS[] = {{1280, 800}, {1024, 768}, {2400, 1080}};

// Draws deeds at random until the time is up, then settles the accounts. Two checks run alongside:
// AfterFrame notes new records and ends faults on every frame, while Run looks for reported
// problems after each deed. All chance comes from one generator that starts from the seed option.
class Monkey {
 public:
  explicit Monkey(const DriverOptions& options) : driver(options), random(options.seed) {
    // Hooked up before the sign-in, so that no frame of it escapes the ledger. The hook uses most
    // of the other members, which all exist by the time the constructor's body runs.
    driver.e_OnFrame.Add(driver, [this] { AfterFrame(); });
    BeSignedIn(driver);
    AfterStart();
  }

  void Run(int minutes) {
    struct Deed {
      int weight;
      void (Monkey::*perform)();
    };
    // The weights add up to 1000, so each is its deed's share in a thousand: 400 is two deeds in
    // five, and the 3 of StartAgain about one in 333.
    constexpr Deed DEEDS[] = {{400, &Monkey::TapAnyControl}, {60, &Monkey::Fumble},      {30, &Monkey::UseKeys},
                              {80, &Monkey::Idle},           {380, &Monkey::GoOn},       {12, &Monkey::JumpToAGame},
                              {14, &Monkey::UpsetDevices},   {14, &Monkey::UpsetServer}, {2, &Monkey::UpsetDisk},
                              {5, &Monkey::UpsetWindow},     {3, &Monkey::StartAgain}};
    std::vector<const Deed*> urn;
    // Puts a pointer to the deed in the urn once per unit of weight, which lets a plain even pick
    // follow the weights.
    for (const Deed& deed : DEEDS) urn.insert(urn.end(), deed.weight, &deed);
    // The time is looked at between deeds only, so the last one may run past the end.
    while (Now() < minutes * 60.0) {
      (this->*random.Pick(urn)->perform)();
      if (!driver.problems.empty()) throw DriveError("{}", driver.problems.front());
    }
    SettleUp();
  }

 private:
  double Now() const { return driver.clock.Monotonic(); }
  Vec2 AnyPixel() { return Screen::Size() * Vec2(random.Value(), random.Value()); }
  static bool IsIn(SCENE scene) {
    // While scenes are being switched the app counts as being in neither.
    return SceneLoader::instance->CurrentActiveScene == scene && !SceneLoader::instance->IsSwitching();
  }
  // Sees is asked first, since the node that Find returns is used at once.
  bool CanTap(const char* path) const { return driver.Sees(path) && Driver::CanTap(*driver.Find(path)); }

  // The app's state is whatever chance has made it, so a step that means well may find its way barred.
  static void Try(const Action& step) {
    try {
      step();
    } catch (const DriveError& barred) {
      // Only a barred step is forgiven. Other exceptions still end the run, and so does a problem
      // that the app reported during the step, as Run looks for those itself.
      Log::Info("The monkey gave up a step: {}", barred.what());
    }
  }

  void AfterFrame() {
    ledger.NoteNewRecords(!diskFault);
    scenes.insert(SceneLoader::instance->CurrentActiveScene);
    // A failing disk is expected to cause complaints, so they are dropped while it lasts. This
    // must come before EndFaults, which clears diskFault and would leave this frame's complaints
    // standing.
    if (diskFault) driver.problems.clear();
    if (faultsEnd && Now() > *faultsEnd) EndFaults();
  }

  // For the app just started. Its server keeps every upload, repeats too, as a server may that takes each upload for a
  // new record: a record sent twice is then held twice.
  void AfterStart() {
    // Has to be done again after each start, since the new app has its own LoginManager. The
    // ledger begins afresh with a sign-out, so the final count covers only what was made after the
    // last one.
    LoginManager::instance->e_OnLogoutSuccessful.Add(driver, [this] { ledger.Forget(); });
    driver.server().KeepRepeats(true);
  }

  void TapAnyControl() {
    // Controls that are PointerAreas are tapped like the rest, but do not count as a way out. One
    // control of another kind is enough to restart the clock.
    std::vector<Node*> controls;
    for (const Screen::Placed& placed : Screen::Current().Flatten())
      if (placed.node->Get<Control>() && Driver::CanTap(*placed.node)) controls.push_back(placed.node);
    // A veil is a control that leads nowhere.
    if (std::ranges::any_of(controls, [](Node* node) { return !node->Get<PointerArea>(); })) lastWayOut = Now();
    const std::string screen = driver.DescribeScreen();
    // Stores the new description and compares it with the one it replaces. Only visits to this
    // function are counted, and any change on the screen sets the count back to zero.
    tapsWithoutChange = std::exchange(lastScreen, screen) == screen ? tapsWithoutChange + 1 : 0;
    // Two limits: 240 seconds since something last led on, or a count above 400 on an unchanged
    // screen. GoOn and PlayAWhile also renew the first.
    if (Now() - lastWayOut > LONGEST_WAIT || tapsWithoutChange > MOST_TAPS_WITHOUT_CHANGE)
      throw DriveError("After {:.0f} s there is no way out of: {}", Now(), screen);

    // Comes after the check, so that a screen with no control at all can be reported too.
    if (controls.empty()) return driver.RunFor(1);
    // Fixed before the first tap, so the second of a double tap lands on the same spot even if the
    // control has moved or gone.
    const Vec2 pixel = random.Pick(controls)->WorldBox().Center();
    for (int taps = random.Chance(0.15f) ? 2 : 1; taps > 0; --taps) driver.TapAt(pixel);
    driver.Step(random.Next(20));
  }

  void Fumble() {
    driver.Press(AnyPixel());
    for (int moves = random.Next(4); moves > 0; --moves) driver.MoveTo(AnyPixel());
    driver.Step(random.Next(45));
    // One touch in five is cancelled and the rest are released; either way no finger stays down
    // for the next deed.
    random.Chance(0.2f) ? driver.Send({InputEvent::Type::PointerCancel}) : driver.Release();
  }

  void UseKeys() {
    // One time in ten the text is 3000 letters long, to strain fields and layouts.
    driver.Type(random.Chance(0.1f) ? std::string(3000, 'w') : random.Pick(ODD_TEXTS));
    driver.PressKey(random.Pick(KEYS));
    driver.Send({.type = InputEvent::Type::Scroll, .scroll = random.Between(-5, 5)});
  }

  void Idle() { driver.RunFor(random.Between(0, 4)); }

  void GoOn() {
    // The sign-in form is dealt with before anything else, since the list of ways on has no entry
    // for it.
    if (CanTap("LoginForm/SignIn")) {
      // The monkey may have deleted it.
      if (!driver.server().HoldingsOf(account.email)) driver.server().AddAccount(account.email, account.password);
      return Try([this] { SubmitSignIn(driver, account); });
    }
    // Devices are connected only while no fault is on, as a fault could bar the connection.
    if (IsIn(SCENE::TamselCenter) && CanTap("Hub_Headband/Hub_Connect") && !driver.Sees("Hub_LetsRide") && !faultsEnd)
      return Try([this] { ConnectDevices(driver); });
    // The order of the list decides: a popup is answered before the button that it covers is
    // tried.
    if (const auto* way = std::ranges::find_if(WAYS_ON, [this](const char* path) { return CanTap(path); });
        way != std::end(WAYS_ON)) {
      lastWayOut = Now();
      driver.Tap(*way);
      return driver.RunFor(0.5);
    }
    // Reached only when no way on can be tapped, so a paused game is resumed first and played on a
    // later turn.
    if (BrainTrainingActivity::instance) return PlayAWhile();
    // With nothing to tap, a finger is held down at 60% of the width and 30% of the height, in a
    // 1280 by 800 window at (768, 240). It stays for 12 seconds in TamselLand and for one
    // elsewhere.
    driver.Press(Screen::Size() * Vec2(0.6f, 0.3f));
    driver.RunFor(IsIn(SCENE::TamselLand) ? 12 : 1);
    driver.Release();
  }

  void PlayAWhile() {
    const Skill skill{random.Next(3)};
    // A handle and not a reference, because any step may end the game. It is tested again on every
    // pass.
    const Handle<BrainTrainingActivity> game = BrainTrainingActivity::instance;
    driver.Step();
    for (const double end = Now() + random.Between(2, 40); Now() < end; driver.Step()) {
      if (!game || !game->IsPlayState() || SceneLoader::instance->IsSwitching()) return;
      // Playing counts as getting on, so a long game is not mistaken for a dead end.
      lastWayOut = Now();
      Try([&] { TakeTurn(driver, skill); });
    }
  }

  // Riding to every place would take all day.
  void JumpToAGame() {
    if (!IsIn(SCENE::TamselCenter) || !CanTap("Hub_Home") || faultsEnd) return;
    const LocationID location{random.Next(GAME_LOCATION_COUNT)};
    Try([&] {
      ConnectDevices(driver);
      // Connecting takes time, in which the app may have left the hub or lost its sign-in, so both
      // are checked once more before the game is opened.
      if (IsIn(SCENE::TamselCenter) && SignedInToken())
        OpenGame(driver, {location, random.Range(1, MAX_LEVEL + 1), random.Chance(0.5f)});
    });
  }

  // An end that is already set stays. If one fault is to end at 100 and another begins at 90, both
  // end at 100, so faults that pile up do not put off the end.
  void BeginFault() { faultsEnd = faultsEnd.value_or(Now() + random.Between(1, LONGEST_FAULT)); }

  // Undoes every kind of fault at once. A new kind needs its cure here as well, or it would
  // outlast its time and spoil the final check.
  void EndFaults() {
    faultsEnd.reset();
    diskFault.reset();
    driver.server().ClearFaults();
    driver.plugin().Steer([](DeviceControls& controls) { controls = {}; });
    driver.plugin().SetBluetooth(true);
  }

  void UpsetDevices() {
    // Odd readings count as faults too, so that they are put back to normal with the rest.
    BeginFault();
    switch (random.Next(9)) {
      case 0: return driver.plugin().DropLink(ConnectionType::Headband);
      case 1: return driver.plugin().DropLink(ConnectionType::Sensor);
      case 2: return driver.plugin().SetBluetooth(false);
      case 3: return Steer(driver, &DeviceControls::contact, std::array{true, false, false, false});
      case 4: return Steer(driver, &DeviceControls::quiet, true);
      case 5: return Steer(driver, &DeviceControls::connectionsToFail, 2);
      case 6: return Steer(driver, &DeviceControls::acknowledgementsToSkip, 2);
      case 7: return Steer(driver, &DeviceControls::heartRate, 190);
      default: return Steer(driver, &DeviceControls::attention, random.Value());
    }
  }

  void UpsetServer() {
    BeginFault();
    using enum Fault::Kind;
    constexpr Fault::Kind KINDS[] = {Outage, Refuse, Garbage, Stall, LoseAnswer, CutShort, FailAfterWork, LateWork};
    constexpr int SERVER_ERRORS[] = {500, 502, 503, 504};
    const Fault::Kind kind = random.Pick(KINDS);
    // A refusal says that nothing was kept, so a server that kept the work answers a server error.
    const bool serverError = random.Chance(0.5f) || kind == FailAfterWork;
    // Six faults in ten concern only paths with "api/"; the others have an empty path.
    driver.server().Inject({.kind = kind,
                            .path = random.Chance(0.6f) ? "api/" : "",
                            .status = serverError ? random.Pick(SERVER_ERRORS) : 400,
                            // After the request's time-out of 30 s.
                            .delay = random.Between(31, 90)});
  }

  void UpsetDisk() {
    BeginFault();
    // The fault lasts as long as this object does, and it makes every step of a write fail. A
    // second call while it is on leaves it as it is.
    if (!diskFault) diskFault.emplace([](ScopedWriteFault::Step) { return true; });
  }

  void UpsetWindow() {
    // The size goes to the running screen and to the driver's options, so that the two agree.
    driver.engine().screen->size = driver.options.size = random.Pick(WINDOWS);
    driver.android.LeaveAndReturn();
    driver.Step(3);
  }

  void StartAgain() {
    // Faults end before the app goes down, so that it comes up again in a working world.
    EndFaults();
    random.Chance(0.7f) ? driver.Kill() : driver.Restart();
    AfterStart();
  }

  // After one more sign-in with a working server, nothing may be missing there.
  void SettleUp() {
    StartAgain();
    // GoOn signs in if need be and taps its way back. It starts no faults of its own, so the app
    // has 240 undisturbed seconds to reach the hub.
    for (const double end = Now() + LONGEST_WAIT; !IsIn(SCENE::TamselCenter); GoOn())
      if (Now() > end) throw DriveError("The hub is out of reach. The screen shows: {}", driver.DescribeScreen());
    const standins::Holdings holdings = driver.server().HoldingsOf(account.email).value();
    ledger.Check(holdings);
    fmt::print("{:.0f} minutes in {} scenes; the server holds {} records, {} of them made since the last sign-out\n",
               Now() / 60, scenes.size() - 1, holdings.tasks.size(), ledger.Count());
  }

  Driver driver;
  Random random;
  const TestAccount account;
  RecordLedger ledger;
  std::set<SCENE> scenes;
  // Empty while no fault is on. Steps that need working devices look at this first.
  std::optional<double> faultsEnd;
  std::optional<ScopedWriteFault> diskFault;
  double lastWayOut = 0;
  std::string lastScreen;
  int tapsWithoutChange = 0;
};

void RunMonkey(const CommandLine& line, const DriverOptions& options) {
  // A week, which is 10080 minutes.
  constexpr int MOST_MINUTES = 7 * 24 * 60;
  Monkey(options).Run(OrThrow(line.Number("--minutes", 1, 1, MOST_MINUTES)));
}

const Verb MONKEY("monkey", {"--minutes M", RunMonkey});

}  // namespace
