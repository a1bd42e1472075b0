// Runs the real app on a stepped clock and acts on it as a person could: by taps, drags and keys at a widget's place on
// the screen. It holds the clock while a request is out. Whatever cannot be done throws a `DriveError` that says why.
//
// Widgets are found by their node's name, or by a path of names in which steps may be left out: "OkPopup/button".
#pragma once

#include <stdexcept>

#include "app/app.h"
#include "foundation/scenes/scene_id.h"
#include "foundation/text/language.h"
#include "platform/display/input_event.h"
#include "standins/android/simulated_android.h"
#include "standins/camera/simulated_camera.h"
#include "standins/plugin/simulated_plugin.h"
#include "standins/server/server.h"
#include "tests/support/temp_folder.h"

struct DriveError : std::runtime_error {
  template <class... Args>
  explicit DriveError(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

// What a driver's step throws once the program was told to stop, so that all it made (its data folder, with the
// server's key) goes on the way out. The program then ends by that signal. It is no `DriveError`, which a verb may
// take in its stride.
struct DriveStopped : std::runtime_error {
  explicit DriveStopped(int signal)
      : std::runtime_error(fmt::format("Stopped by signal {}.", signal)), signal(signal) {}
  int signal;
};

// From now on TERM, INT and HUP stop the driver at its next step.
void StopDrivingOnSignals();

// The value, or a `DriveError` with the failure's words.
template <class T>
T OrThrow(Result<T> result) {
  if (!result) throw DriveError("{}", result.error());
  return std::move(*result);
}

struct DriverOptions {
  static Config ShippedConfig();

  uint64_t seed = 1;
  // A temporary one when none is given.
  std::optional<Path> dataFolder;
  Config config = ShippedConfig();
  Language language = Language::EN;
  glm::ivec2 size{1280, 800};
  // Each frame first waits for the work that runs beside the main loop, so that a run repeats exactly. The bench lets
  // it run free, to see what it costs the frames.
  bool waitForBackgroundWork = true;
  // As the platform names it.
  std::string systemLanguage = "English";
};

class Driver : public Object {
 public:
  static constexpr double FRAME = 1.0 / Engine::FRAME_RATE;
  static constexpr double DEFAULT_PATIENCE = 30;

  // The app is started, and has run its first frame.
  explicit Driver(DriverOptions options = {});

  // Quits the app and starts it again on the same data and the same clock. `configure` may change its options. The
  // work that the app's own server had left for later is done by the next one, when it is due.
  void Restart(const std::function<void(DriverOptions&)>& configure = {});

  // The same, but the app gets no chance to write anything on its way out.
  void Kill();

  App& app() const { return *runningApp; }
  // Why the app could not start, when its data folder is to blame; it then shows the notice about that folder.
  std::optional<std::string> startFailure;
  Engine& engine() const { return *runningApp->engine; }
  standins::Server& server() const;
  standins::SimulatedPlugin& plugin() const;
  Path dataFolder() const { return options.dataFolder.value_or(ownFolder.path()); }

  // Time.
  void Step(int frames = 1);
  void RunFor(double seconds);
  // False when the condition did not come to hold in time.
  bool RunUntil(const std::function<bool()>& condition, double limitSeconds = DEFAULT_PATIENCE);
  // `what` ends the sentence "Stuck waiting for ...".
  void WaitFor(std::string_view what, const std::function<bool()>& condition, double limitSeconds = DEFAULT_PATIENCE);
  // Until that scene is the active one and no switch is running.
  void WaitForScene(SCENE scene, double limitSeconds = DEFAULT_PATIENCE);

  // Looking. A name that several active nodes have means the front-most.
  Node* Find(std::string_view path) const;
  bool Sees(std::string_view path) const { return Find(path) != nullptr; }
  Node& WaitToSee(std::string_view path, double limitSeconds = DEFAULT_PATIENCE);
  // Whether an active label holds this text, or the text of this key.
  bool SeesText(std::string_view textOrKey) const;
  // Every text on the screen, for an error message.
  std::string DescribeScreen() const;
  // Whether a finger at the node's middle would reach it, and it would answer.
  static bool CanTap(Node& node);
  // The newest active component of that type.
  template <class T>
  T& Get() const {
    if (T* found = engine().FindComponent<T>()) return *found;
    throw DriveError("The screen has no {}. It shows: {}", typeid(T).name(), DescribeScreen());
  }

  // Acting. These wait a while for the widget to be there, scroll it into view, and fail when it stays covered.
  void Tap(std::string_view path);
  void Tap(Node& node);
  void Drag(Node& from, Vec2 toPixel);
  void Drag(Node& from, const Node& to) { Drag(from, to.WorldBox().Center()); }
  // Taps a text field and types over what it holds.
  void Fill(std::string_view path, const std::string& text);
  // Answers the messages that are showing with OK. False when there was none.
  bool DismissPopups();

  // The finger and the keys themselves. Each takes a frame or two.
  void TapAt(Vec2 pixel);
  void Press(Vec2 pixel) { Send({InputEvent::Type::PointerDown, finger = pixel}); }
  void MoveTo(Vec2 pixel) { Send({InputEvent::Type::PointerMove, finger = pixel}); }
  void Release() { Send({InputEvent::Type::PointerUp, finger}); }
  void Type(const std::string& text) { Send({.type = InputEvent::Type::Text, .text = text}); }
  void PressKey(Key key, bool shift = false, bool control = false);
  void Send(InputEvent event);

  // Puts a scene of the caller's in the place of the app's, to show something that no player can reach.
  void ShowAlone(const SceneBuilder& build);
  // In a tour, checks the screen as it is now and writes its picture. Otherwise it does nothing.
  void Shot(std::string_view name) const { e_OnShot.Raise(name); }
  // The same, once transitions have had their time.
  void SettledShot(std::string_view name);
  // In a bench, draws and times the frames that `play` runs, as those of the active scene.
  void Measure(const Action& play);

  DriverOptions options;
  SteppedClock clock;
  standins::SimulatedAndroid android;
  // What the app reported as problems: a missing picture or sound, a failed save.
  std::vector<std::string> problems;
  std::set<std::string> missingKeys;
  Event<std::string_view> e_OnShot;
  Event<bool> e_OnMeasuring;
  // After each frame, with the seconds of real time that its logic took.
  Event<double> e_OnFrame;

 private:
  void Launch();
  std::vector<standins::LateCall> HandOverLateWork() const;
  Node& Reach(std::string_view what, const std::function<Node*()>& find);
  void ScrollTowards(const Node& node);

  TempFolder ownFolder;
  std::unique_ptr<App> runningApp;
  double launchTime = 0;
  Vec2 finger;
};
