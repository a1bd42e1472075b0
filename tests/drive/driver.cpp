/*
 * Runs the app inside the test's process on a clock that the driver moves by hand, and acts on it
 * through posted input events. Nearly all of it comes down to Step, which advances the clock,
 * brings the server and the simulated devices to the same time and runs one frame, so limits count
 * the app's time and not real time. Taps pass through Reach, which looks a node up again before
 * each frame until a finger would meet it. Restart and Kill replace the app, while the driver's
 * clock, options and lists of problems and missing keys live on. What can't be reached is thrown
 * as a DriveError that tells what the screen shows.
 */
#include "tests/drive/driver.h"

#include <chrono>
#include <cmath>
#include <csignal>

#include "engine/core/assets.h"
#include "engine/ui/input.h"
#include "engine/ui/screen.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/settings/settings_manager.h"
#include "foundation/text/text_manager.h"
#include "platform/background_task.h"
#include "platform/strings.h"

namespace {

// Both in seconds of the app's time.
constexpr double TIME_TO_REACH = 20, TIME_TO_SETTLE = 0.6;
constexpr int DRAG_STEPS = 6;
constexpr int STOP_SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};

// The last stop signal that came, set by its handler.
volatile std::sig_atomic_t stopSignal = 0;

// Compares from the end of the path upwards. The last step must be the node's own name, and the
// others must turn up above it in order, with any nodes in between: "SignUp/Password" matches
// /Root/SignUp/Panel/Password, but not /Root/Password.
bool Matches(const Node& node, const std::vector<std::string>& steps) {
  if (node.name != steps.back()) return false;
  auto wanted = steps.rbegin() + 1;
  for (const Node* above = node.parent(); above && wanted != steps.rend(); above = above->parent())
    if (above->name == *wanted) ++wanted;
  return wanted == steps.rend();
}

std::vector<const Label*> ActiveLabels() {
  std::vector<const Label*> labels;
  for (const Screen::Placed& placed : Screen::Current().Flatten())
    if (const auto* label = placed.node->Get<Label>(); label && label->IsEnabled()) labels.push_back(label);
  return labels;
}

// A null node gives an empty path. That ends the recursion, and also serves a hit test that met
// nothing. A node "a" below the root "r" gives "/r/a".
std::string PathOf(const Node* node) { return !node ? "" : PathOf(node->parent()) + "/" + node->name; }

}  // namespace

void StopDrivingOnSignals() {
  // The handler only stores the number, as little else is allowed inside one. Step reads it before
  // its next frame and throws from ordinary code.
  for (const int signal : STOP_SIGNALS) std::signal(signal, [](int received) { stopSignal = received; });
}

Config DriverOptions::ShippedConfig() { return OrThrow(Config::Load(ShippedAssetFolder())); }

Driver::Driver(DriverOptions options) : options(std::move(options)) { Launch(); }

void Driver::Restart(const std::function<void(DriverOptions&)>& configure) {
  // The late work has to be taken while the old app and its server still exist. It goes to the new
  // server once Launch has made one.
  std::vector<standins::LateCall> late = HandOverLateWork();
  runningApp.reset();
  // Runs between the two apps, so the old one never sees the change. The options stay changed for
  // later launches.
  if (configure) configure(options);
  Launch();
  if (app().server) app().server->TakeOverLateWork(std::move(late));
}

void Driver::Kill() {
  std::vector<standins::LateCall> late = HandOverLateWork();
  {
    // Holds while the app is torn down, so that its shutdown can't save what a killed process
    // would have lost. It ends with the block, before the new app starts and has to write again.
    const ScopedWriteFault dead([](ScopedWriteFault::Step) { return true; });
    // Problems raised by the failing writes are dropped with this copy, and those noted earlier
    // are kept.
    const std::vector<std::string> before = problems;
    runningApp.reset();
    problems = before;
  }
  Launch();
  if (app().server) app().server->TakeOverLateWork(std::move(late));
}

std::vector<standins::LateCall> Driver::HandOverLateWork() const {
  return runningApp && app().server ? app().server->HandOverLateWork() : std::vector<standins::LateCall>();
}

void Driver::Launch() {
  // The clock runs on across launches, so the simulated devices, which start anew with the app,
  // are told the time since this moment.
  launchTime = clock.Monotonic();
  android.systemLanguage = options.systemLanguage;
  const App::Setup setup{options.config, dataFolder(), clock, android, options.seed, true};
  Result<std::unique_ptr<App>> started = App::Start(setup);
  startFailure.reset();
  // As the window does, the driver then shows what the app says of its folder.
  if (!started && !App::CheckDataFolder(dataFolder())) {
    // Kept for the caller, since the start that follows succeeds with the notice in the app's
    // place. A failure that the folder doesn't explain skips this and is thrown by OrThrow below.
    startFailure = started.error();
    started = App::StartFolderNotice(setup);
  }
  runningApp = OrThrow(std::move(started));
  engine().screen->size = options.size;
  engine().e_OnProblem.Add(*this, [this](std::string_view line) { problems.emplace_back(line); });
  TextManager::instance->e_OnKeyMissing.Add(*this, [this](const std::string& key) { missingKeys.insert(key); });
  Step();
  if (options.language == Language::EN) return;
  // The language goes through the settings' own round of edits: the edited copy is set up, changed
  // and then applied. The frames after it let the change reach the screen.
  SettingsManager::instance->InitEditedSettings();
  SettingsManager::instance->SetLanguage(options.language);
  SettingsManager::instance->ApplyEditedSettings();
  Step(3);
}

standins::Server& Driver::server() const {
  if (!app().server) throw DriveError("This needs the app's own server, and another is configured.");
  return *app().server;
}

standins::SimulatedPlugin& Driver::plugin() const {
  if (!app().plugin) throw DriveError("This needs the simulated devices, which serve only the development server.");
  return *app().plugin;
}

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Asked before each frame, so that a long wait also ends soon after a signal.
    if (stopSignal != 0) throw DriveStopped(stopSignal);
    // Calls under way are waited out before time moves, so that the frame which sees an answer
    // doesn't hang on the speed of the machine. The count of stalled calls is passed along because
    // those would not finish by waiting.
    if (app().transport)
      app().transport->WaitUntilIdle([this] { return app().server ? app().server->StalledCalls() : 0; });
    if (options.waitForBackgroundWork) BackgroundTask::WaitForAll();
    // Moves before the server and the devices do, so that what they deliver for this time is there
    // when the frame runs.
    clock.Advance(FRAME);
    if (app().server) app().server->AdvanceTo(clock.Monotonic());
    // With a launch at 50 s and the clock now at 62 s, the devices are told 12 s.
    if (app().plugin) app().plugin->AdvanceTo(clock.Monotonic() - launchTime);
    // Real time, unlike the driver's clock, and of the frame alone: the waits above are left out
    // of what e_OnFrame reports.
    const auto start = std::chrono::steady_clock::now();
    engine().Frame();
    e_OnFrame.Raise(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

// Rounds to whole frames, so less than half a frame runs none.
void Driver::RunFor(double seconds) { Step(static_cast<int>(std::lround(seconds / FRAME))); }

bool Driver::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
  // The condition is asked before the limit. One that already holds costs no frame, and one that
  // comes true on the last frame still counts.
  for (const double end = clock.Monotonic() + limitSeconds; !condition(); Step())
    if (clock.Monotonic() >= end) return false;
  return true;
}

void Driver::WaitFor(std::string_view what, const std::function<bool()>& condition, double limitSeconds) {
  if (!RunUntil(condition, limitSeconds))
    throw DriveError("Stuck waiting for {}. The screen shows: {}", what, DescribeScreen());
}

void Driver::WaitForScene(SCENE scene, double limitSeconds) {
  const SceneLoader& loader = *SceneLoader::instance;
  // The loader can name the new scene while the switch is still running, so both are asked.
  WaitFor(NameOf(scene), [&] { return loader.CurrentActiveScene == scene && !loader.IsSwitching(); }, limitSeconds);
}

// Among equal matches the last in Flatten's order wins, except that a node without a Control never
// replaces one that has it. Null if nothing on the screen matches.
Node* Driver::Find(std::string_view path) const {
  const std::vector<std::string> steps = Split(path, '/');
  Node* found = nullptr;
  for (const Screen::Placed& placed : Screen::Current().Flatten()) {
    // A button is preferred to a title of the same name.
    const bool outranked = found && found->Get<Control>() && !placed.node->Get<Control>();
    if (Matches(*placed.node, steps) && !outranked) found = placed.node;
  }
  return found;
}

Node& Driver::WaitToSee(std::string_view path, double limitSeconds) {
  WaitFor(path, [&] { return Sees(path); }, limitSeconds);
  // No frame runs between the wait and this lookup, so the node is still there.
  return *Find(path);
}

bool Driver::SeesText(std::string_view textOrKey) const {
  // A known key is looked for in the app's present language, and anything else as it stands. Part
  // of a label's text is enough.
  const std::string text = TextManager::instance->HasText(textOrKey) ? Localized(textOrKey) : std::string(textOrKey);
  return std::ranges::any_of(ActiveLabels(), [&](const Label* label) { return Contains(label->text, text); });
}

std::string Driver::DescribeScreen() const {
  // Without a scene loader, the engine's last scene gives the name.
  const std::string scene = SceneLoader::instance ? std::string(NameOf(SceneLoader::instance->CurrentActiveScene))
                                                  : engine().scenes().back()->name;
  std::vector<std::string> texts{fmt::format("({})", scene)};
  for (const Label* label : ActiveLabels())
    if (!label->text.empty()) texts.push_back(ReplaceAll(label->text, "\n", " "));
  return Join(texts, " | ");
}

// Tests the centre of the node, which is where Tap presses. The hit may be the node, something
// inside it, or the control around it: a label in a button counts as tappable when the finger
// meets the button.
bool Driver::CanTap(Node& node) {
  const Node* hit = Screen::Current().HitTest(node.WorldBox().Center());
  const auto* control = node.GetInParents<Control>();
  if (!hit || !node.IsActive() || (control && !control->IsInteractable())) return false;
  return hit->IsWithin(node) || (control && hit == &control->node());
}

Node& Driver::Reach(std::string_view what, const std::function<Node*()>& find) {
  Node* node = nullptr;
  // The node is looked up anew each time, as the app may replace it while frames run. Scrolling
  // only posts events, which the Step of this loop then carries out.
  for (const double end = clock.Monotonic() + TIME_TO_REACH; clock.Monotonic() < end; Step()) {
    node = find();
    if (node && CanTap(*node)) return *node;
    if (node) ScrollTowards(*node);
  }
  // One last lookup, to tell a node that isn't there from one that can't be tapped.
  node = find();
  if (!node) throw DriveError("There is no {} to tap. The screen shows: {}", what, DescribeScreen());
  throw DriveError("{} is switched off or covered; the finger meets {}. The screen shows: {}", PathOf(node),
                   PathOf(Screen::Current().HitTest(node->WorldBox().Center())), DescribeScreen());
}

void Driver::ScrollTowards(const Node& node) {
  const auto* view = node.GetInParents<ScrollView>();
  if (!view) return;
  const Box window = view->node().WorldBox();
  // How far the target lies outside the view, per axis, and zero inside it. A node in view that
  // still can't be tapped is therefore not scrolled.
  const Vec2 target = node.WorldBox().Center(), beyond = target - glm::clamp(target, window.min, window.max);
  if (beyond == Vec2()) return;
  // Two notches for each window height still to go, at most 20: a target 300 beyond a window 400
  // high gives 1.5. The extra half notch sent below makes that 2, and keeps a short remainder from
  // shrinking to almost nothing.
  const float notches = std::clamp((beyond.y - beyond.x) / window.Size().y * 2, -20.f, 20.f);
  // The pointer goes over the view first, so that the scroll lands there.
  engine().input->Post({InputEvent::Type::PointerMove, finger = window.Center()});
  engine().input->Post({.type = InputEvent::Type::Scroll, .scroll = notches + std::copysign(0.5f, notches)});
}

void Driver::Tap(std::string_view path) {
  TapAt(Reach(path, [&] { return Find(path); }).WorldBox().Center());
}

void Driver::Tap(Node& node) {
  // A handle and not a reference, because the node may be destroyed in the frames that Reach
  // waits.
  TapAt(Reach(std::string(node.name), [held = Handle(node)] { return held.Get(); }).WorldBox().Center());
}

void Driver::TapAt(Vec2 pixel) {
  Press(pixel);
  Release();
}

void Driver::Drag(Node& from, Vec2 toPixel) {
  // Only the start is waited for. The end is taken as given, in pixels, and need not lie on a
  // node.
  const Vec2 start = Reach(std::string(from.name), [held = Handle(from)] { return held.Get(); }).WorldBox().Center();
  Press(start);
  // Goes there in even steps, the last exactly on the target: from 0 to 60 it stops at 10, 20 and
  // so on up to 60.
  for (int step = 1; step <= DRAG_STEPS; ++step)
    MoveTo(glm::mix(start, toPixel, static_cast<float>(step) / DRAG_STEPS));
  Release();
}

void Driver::Fill(std::string_view path, const std::string& text) {
  Tap(path);
  if (!Input::IsTyping()) throw DriveError("{} takes no text.", path);
  // Selects what the field already holds, so that the typed text replaces it.
  PressKey(Key('a'), false, true);
  Type(text);
}

bool Driver::DismissPopups() {
  bool dismissed = false;
  // One pass in this order, with each button tapped at most once. A popup that opens during the
  // pass may be left for another call.
  for (const char* button : {"OkPopup2/button", "OkPopup/button", "Reconnected/OK"}) {
    if (!Sees(button)) continue;
    Tap(button);
    dismissed = true;
  }
  return dismissed;
}

void Driver::PressKey(Key key, bool shift, bool control) {
  // Send runs a frame after each event, so the app sees the key go down and come up in separate
  // frames.
  for (const auto type : {InputEvent::Type::KeyDown, InputEvent::Type::KeyUp})
    Send({.type = type, .key = key, .shift = shift, .control = control});
}

void Driver::Send(InputEvent event) {
  engine().input->Post(std::move(event));
  Step();
}

void Driver::ShowAlone(const SceneBuilder& build) {
  WaitFor("the scene switch to end", [] { return !SceneLoader::instance->IsSwitching(); });
  // The scene that holds the loader stays, as WaitForScene and DescribeScreen go on asking it.
  for (const auto& scene : engine().scenes())
    if (scene.get() != &SceneLoader::instance->node().scene()) engine().UnloadScene(*scene);
  Step();
  // They belong to the scene that has gone.
  PopupManager::instance->HidePopUps();
  engine().LoadScene("Alone", build);
  Step();
}

void Driver::SettledShot(std::string_view name) {
  RunFor(TIME_TO_SETTLE);
  Shot(name);
}

void Driver::Measure(const Action& play) {
  // Listeners hear true before the first frame of the play and false after its last, so the waits
  // around a measured stretch stay out of the figures.
  e_OnMeasuring.Raise(true);
  play();
  e_OnMeasuring.Raise(false);
}
