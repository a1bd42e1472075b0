/*
 * Fills the root node with the services that the other scenes rely on, from the configuration and
 * the borrowed devices in Outside. The order of the Add calls is part of the behaviour, so a new
 * service belongs after those it uses. The scene loader comes last, when everything that a scene's
 * builder may ask for has been added.
 */
#include "app/persistent_scene.h"

#include "app/scenes.h"
#include "app/simulator_keys.h"
#include "data/data_services.h"
#include "data/records/settings.h"
#include "devices/device_services.h"
#include "devices/qr/qr_scanner.h"
#include "engine/core/assets.h"
#include "engine/ui/screen.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/kit/theme.h"
#include "foundation/layout/screen_layout_manager.h"
#include "foundation/log/message_logger.h"
#include "foundation/palette/color_manager.h"
#include "foundation/popups/popups_scene.h"
#include "foundation/scenes/loading_scene.h"
#include "foundation/settings/settings_manager.h"
#include "foundation/startup/application_manager.h"
#include "foundation/text/text_manager.h"
#include "foundation/update/version_handler.h"
#include "training/session/session_manager.h"

namespace {

void AddServerClient(Node& root, const Config& config, HttpTransport& transport) {
  const Result<std::string> read = ReadTextAsset("build_version.csv");
  // An unreadable version file does not stop the app: the version is then empty text, for the
  // handler and the server client alike.
  const std::string buildVersion = read ? *read : "";
  root.Add<VersionHandler>(buildVersion);
  // The client gets all three addresses together with urlType, and the same version text as the
  // handler.
  root.AddChild("HTTP").Add<HTTP>(transport, HTTP::Config{config.urlType, config.urlDevelopment, config.urlProduction,
                                                          config.urlChina, config.apiKey, buildVersion});
}

}  // namespace

// The services wake, and then start, in this order.
void BuildPersistentScene(Node& root, const Config& config, const Outside& outside) {
  Screen::Current().background = theme::BACKGROUND;
  root.Add<PersistentSystemParent>();
  root.Add<ApplicationManager>(config.cityExploreMode, config.accessCode);
  root.Add<ForceLandscape>();
  root.Add<Logger::MessageLogger>();
  AddServerClient(root, config, outside.transport);
  // Added ahead of SettingsManager, whose store is made below.
  AddDataServices(root, {config.archivePassword, config.internalDomainMarker});

  root.Add<ScreenLayoutManager>();
  root.Add<ColorManager>();
  root.AddChild("Audio").Add<AudioManager>(outside.audio);
  root.AddChild("Texts").Add<TextManager>();
  root.Add<SettingsManager>(std::make_unique<LocalSettingsStore>());
  AddPopups(root);

  // The plug-in is null outside a development run, so what takes it must cope with that. The
  // keyboard control is added only when it exists.
  AddDeviceManagers(root, outside.plugin);
  AddConnectionManagers(root);
  // The camera may be null too, when a production run finds none on the machine.
  root.Add<DeviceCamera>(outside.camera);
  // The simulated devices follow the simulated tablet's Bluetooth switch; a real tablet's plug-in watches its own.
  if (auto* simulated = dynamic_cast<standins::SimulatedAndroid*>(&outside.android); outside.plugin && simulated)
    root.Add<SimulatorKeys>(*outside.plugin, *simulated);
  root.Add<SessionManager>();
  // MakeSceneTable checks itself, so a scene without a builder stops the app here and not when the
  // user first goes there. The session manager is added before this, since several builders reach
  // for its instance.
  AddSceneLoader(root, MakeSceneTable(config));
}
