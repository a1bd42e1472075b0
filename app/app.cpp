/*
 * Brings the app up in dependent steps and takes it down again. Both starters check the shipped
 * assets first and hand a failure back as a value, so a half-built App is simply destroyed. A full
 * start then settles the data folder, server, transport, devices and engine in that order, because
 * later steps use what earlier ones made. The App owns what the scene's services borrow.
 */
#include "app/app.h"

#include <unistd.h>

#include "app/folder_notice.h"
#include "app/persistent_scene.h"
#include "engine/core/assets.h"
#include "standins/android/simulated_android.h"
#include "standins/camera/simulated_camera.h"
#include "standins/plugin/simulated_plugin.h"
#include "standins/server/server.h"

namespace {

// One file of each kind that the first screen cannot do without.
constexpr const char* ESSENTIAL_ASSETS[] = {"build_version.csv", "texts/common/EN.csv", "pictures/shell/logo.svg",
                                            "sounds/ButtonClick1.ogg"};

// Stops at the first file that is not there and names its whole path, before an engine exists.
Status CheckAssets(const Path& assetFolder) {
  for (const char* name : ESSENTIAL_ASSETS)
    if (!FileExists(assetFolder / name)) return Fail("The asset {} is missing.", (assetFolder / name).string());
  return {};
}

}  // namespace

Status App::CheckDataFolder(const Path& dataFolder) {
  if (const Status made = MakeFolders(dataFolder); !made) return Fail("The data folder is unusable: {}", made.error());
  // A folder can exist and still refuse this user, so the rights are asked for separately. On a
  // folder, X_OK is the right to reach the files inside it.
  if (access(dataFolder.c_str(), R_OK | W_OK | X_OK) != 0)
    return Fail("The data folder {} cannot be written to.", dataFolder.string());
  return {};
}

Result<std::unique_ptr<App>> App::StartFolderNotice(const Setup& setup) {
  const Path assetFolder = ShippedAssetFolder();
  if (const Status usable = CheckAssets(assetFolder); !usable) return Failure{usable.error()};
  // The constructor is private, so std::make_unique cannot call it.
  std::unique_ptr<App> app(new App);
  app->engine =
      std::make_unique<Engine>(Engine::Setup{setup.clock, setup.android, assetFolder, setup.dataFolder, setup.seed});
  // The button's handler holds the App itself and not the local pointer, which is gone once this
  // function returns.
  App& shown = *app;
  app->engine->LoadScene(FOLDER_NOTICE_SCENE, [&](Node& root) {
    BuildFolderNoticeScene(root, {.folder = setup.dataFolder,
                                  .archivePassword = setup.config.archivePassword,
                                  .systemLanguage = setup.android.SystemLanguage(),
                                  .audio = setup.audio,
                                  .onClose = [&shown] { shown.closed = true; }});
  });
  return app;
}

Result<std::unique_ptr<App>> App::Start(const Setup& setup) {
  const Path assetFolder = ShippedAssetFolder();
  if (const Status usable = CheckAssets(assetFolder); !usable) return Failure{usable.error()};
  if (const Status usable = CheckDataFolder(setup.dataFolder); !usable) return Failure{usable.error()};

  std::unique_ptr<App> app(new App);
  app->simulatedCamera = std::make_unique<standins::SimulatedCamera>();
  // A copy, because StartOwnServer writes its address, key and certificate file into it.
  // Everything below must read this copy and not setup.config.
  Config config = setup.config;
  if (config.ServerUrl().empty())
    if (const Status started = app->StartOwnServer(setup, config); !started) return Failure{started.error()};
  // Comes after the server, which may have just set caFile.
  app->transport = MakeCurlTransport(config.caFile);
  if (config.urlType == HTTP::UrlType::Development) {
    app->plugin = std::make_unique<standins::SimulatedPlugin>(standins::SimulatedPlugin::Options{
        .speed = setup.steppedClock ? std::nullopt : std::optional(1.0), .seed = static_cast<uint32_t>(setup.seed)});
  }
  if (!setup.steppedClock) app->camera = FindFirstCamera();
  // A camera that was found wins. Without the plug-in the pointer is passed on even when it is
  // null, so a production run gets no simulated picture. A stepped development run has a plug-in
  // and no camera, and so takes the simulated one.
  CameraFeed* camera = app->camera || !app->plugin ? app->camera.get() : app->simulatedCamera.get();

  app->engine =
      std::make_unique<Engine>(Engine::Setup{setup.clock, setup.android, assetFolder, setup.dataFolder, setup.seed});
  // These are borrowed from the App. The engine is its last member and so is destroyed first,
  // while they still exist.
  const Outside outside{*app->transport, setup.android, app->plugin.get(), setup.audio, camera};
  app->engine->LoadScene(PERSISTENT_SCENE, [&](Node& root) { BuildPersistentScene(root, config, outside); });
  return app;
}

App::~App() {
  // The engine is null when Start failed before making it. Quit runs here while all the other
  // members are still alive.
  if (engine) engine->Quit();
}

Status App::StartOwnServer(const Setup& setup, Config& config) {
  using enum standins::PasswordCost;
  // The server's constructor reports trouble by throwing; this turns it into the Status that Start
  // expects.
  try {
    server = std::make_unique<standins::Server>(
        standins::ServerOptions{.dataDir = setup.dataFolder / "server",
                                .passwordCost = setup.steppedClock ? CheapForTests : Interactive,
                                .keepCalls = setup.steppedClock});
  } catch (const std::exception& error) {
    return Fail("The app's own server could not start: {}", error.what());
  }
  // ServerUrl() reads this field while urlType is Development, so it is no longer empty after
  // this.
  config.urlDevelopment = server->Url();
  config.apiKey = server->ApiKey();
  config.caFile = server->CaFile();
  return {};
}

std::unique_ptr<AndroidServices> DesktopServices() {
  auto android = std::make_unique<standins::SimulatedAndroid>();
  android->systemLanguage = standins::SimulatedAndroid::LanguageOfEnvironment();
  android->opensBrowser = true;
  return android;
}
