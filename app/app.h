// The whole app without its window: the engine with the persistent scene, and the stand-ins that it talks to. Once it
// is destroyed no state is left, so one process can run many in turn.
#pragma once

#include <memory>

#include "app/config.h"
#include "engine/core/engine.h"
#include "platform/android.h"
#include "platform/media/audio.h"
#include "platform/media/camera_feed.h"
#include "platform/net/http_transport.h"

// Only the app's own sources and the tests see the stand-ins; a tool that starts the app compiles without them.
namespace standins {
class Server;
class SimulatedPlugin;
class SimulatedCamera;
}  // namespace standins

class App {
 public:
  struct Setup {
    Config config;
    Path dataFolder;
    Clock& clock;
    AndroidServices& android;
    uint64_t seed = 0;
    // The plug-in then waits to be given its time, and the app's own server is quick and keeps its calls for a test.
    bool steppedClock = false;
    AudioOutput* audio = nullptr;
  };

  static Result<std::unique_ptr<App>> Start(const Setup& setup);
  // Why the app cannot keep its data in that folder, if it cannot.
  static Status CheckDataFolder(const Path& dataFolder);
  // In place of the app, when that folder cannot be written: a window that says which and what to do, until its
  // button sets `closed`. Nothing is written, and no server or device is started.
  static Result<std::unique_ptr<App>> StartFolderNotice(const Setup& setup);
  ~App();

  bool closed = false;

  // Null when a server is configured.
  std::unique_ptr<standins::Server> server;
  // Null with a production server, which invented readings must never reach.
  std::unique_ptr<standins::SimulatedPlugin> plugin;
  // The machine's own, which a stepped run leaves alone. Without one, the simulated devices come with a camera too.
  std::unique_ptr<CameraFeed> camera;
  std::unique_ptr<standins::SimulatedCamera> simulatedCamera;
  std::unique_ptr<HttpTransport> transport;
  std::unique_ptr<Engine> engine;

 private:
  App() = default;

  // Points the configuration at it.
  Status StartOwnServer(const Setup& setup, Config& config);
};

// The tablet's services as this desktop supplies them: the system language of the environment, links through SDL, and
// a Bluetooth switch that the simulated devices follow.
std::unique_ptr<AndroidServices> DesktopServices();
