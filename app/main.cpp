// tamsel-bike: the app in a window.
#include <chrono>
#include <climits>
#include <cstdlib>
#include <random>
#include <thread>

#include "app/app.h"
#include "app/command_line.h"
#include "engine/core/assets.h"
#include "engine/ui/input.h"
#include "engine/ui/painter.h"
#include "engine/ui/screen.h"
#include "platform/display/window.h"

namespace {

// Printed by --help and also parsed by CommandLine::Parse. An option must stand here to be
// accepted, and its brackets and spaces decide whether it takes a value.
constexpr std::string_view USAGE = "[--config FILE] [--data-dir DIR] [--size WxH] [--frames N] [--verbose] [--help]";

// The first source that is set wins, and an empty variable counts as unset. A folder named on the
// command line is used as it stands, while the other two get a subfolder: XDG_DATA_HOME=/data
// gives /data/tamsel-bike.
Result<Path> DataFolder(const CommandLine& line) {
  if (const auto chosen = line.Text("--data-dir")) return Path(*chosen);
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return Path(data) / "tamsel-bike";
  if (const char* home = std::getenv("HOME"); home && *home) return Path(home) / ".local/share/tamsel-bike";
  return Fail("There is no home folder to keep the data in. Name one with --data-dir.");
}

void Report(std::string_view failure) { fmt::print(stderr, "tamsel-bike: {}\n", failure); }

// False once the window is closed.
bool RunFrame(Engine& engine, Window& window, Painter& painter) {
  bool open = true;
  for (InputEvent& event : window.PollEvents()) {
    // One Quit event makes this false for good, but the remaining events are still posted and the
    // frame is finished.
    open &= event.type != InputEvent::Type::Quit;
    engine.input->Post(std::move(event));
  }
  // Keeps each side at one pixel or more, even if the window reports 0.
  engine.screen->size = glm::max(window.PixelSize(), 1);
  engine.Frame();
  // Read after the frame, so the box is where the selected field stands now.
  window.SetTypingPlace(Input::IsTyping() ? std::optional(Input::Selected()->node().WorldBox()) : std::nullopt);
  engine.screen->Draw(painter);
  window.Present();
  return open;
}

// `closed` is a reference, so the loop sees a button set it during a frame. The default binds to a
// temporary that lasts as long as the call.
void RunLoop(Engine& engine, Window& window, int frames, const bool& closed = false) {
  Painter painter;
  auto due = std::chrono::steady_clock::now();
  // The frame runs before the count is tested: with frames at 3, the third runs and then 3 < 3
  // ends the loop. At INT_MAX the loop ends before the counter could overflow.
  for (int frame = 1; RunFrame(engine, window, painter) && !closed && frame < frames; ++frame) {
    // A late frame is not made up for.
    due = std::max(due + std::chrono::nanoseconds(std::chrono::seconds(1)) / engine.targetFrameRate,
                   std::chrono::steady_clock::now());
    // Waits for a point in time and not for a span, so at 50 frames a second they start 20 ms
    // apart however long the drawing took within that.
    std::this_thread::sleep_until(due);
  }
}

// Reads and checks all that the user can get wrong before it opens the window, so such mistakes
// show up in the terminal alone.
Status Run(std::span<char*> words) {
  const Result<CommandLine> line = CommandLine::Parse(words, USAGE);
  if (!line) return Failure{line.error()};
  if (line->Has("--help")) {
    fmt::print("usage: tamsel-bike {}\n", USAGE);
    return {};
  }
  Log::SetVerbose(line->Has("--verbose"));
  const auto size = line->Size("--size", Canvas::MENU_SIZE);
  if (!size) return Failure{size.error()};
  const auto frames = line->Number("--frames", INT_MAX, 1, INT_MAX);
  if (!frames) return Failure{frames.error()};
  const auto dataFolder = DataFolder(*line);
  if (!dataFolder) return Failure{dataFolder.error()};
  const auto config = Config::Load(ShippedAssetFolder(), line->Text("--config"));
  if (!config) return Failure{config.error()};

  const auto window = Window::Open({.title = "Tamsel Bike", .size = *size});
  if (!window) return Failure{window.error()};
  // The audio, the clock and the services are made before the app, which borrows them, and so are
  // destroyed after it.
  const std::unique_ptr<AudioOutput> audio = OpenAudioOutput();
  SystemClock clock;
  const std::unique_ptr<AndroidServices> android = DesktopServices();
  const App::Setup setup{*config, *dataFolder, clock, *android, std::random_device()(), false, audio.get()};
  const auto app = App::Start(setup);
  // Start returns just a text, so the folder is checked again to learn whether it was the cause.
  // Other failures go straight back to main.
  if (!app && !App::CheckDataFolder(*dataFolder)) {
    // Started from an icon, the app would otherwise just close: the window says what the terminal does.
    Report(app.error());
    const auto notice = App::StartFolderNotice(setup);
    if (notice) RunLoop(*(*notice)->engine, **window, *frames, (*notice)->closed);
    // Still a failure, so the process ends with EXIT_FAILURE, but with no text, as the reason was
    // printed above.
    return Fail("");
  }
  if (!app) return Failure{app.error()};
  RunLoop(*(*app)->engine, **window, *frames);
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  const Status outcome = Run({argv + 1, argv + argc});
  // An empty failure has been reported already.
  if (!outcome && !outcome.error().empty()) Report(outcome.error());
  return outcome ? EXIT_SUCCESS : EXIT_FAILURE;
}
