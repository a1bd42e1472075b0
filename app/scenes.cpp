#include "app/scenes.h"

#include "city/city_scene.h"
#include "data/screens/login/login_scene.h"
#include "training/hub/hub_scene.h"
#include "training/session/session_manager.h"

SceneTable MakeSceneTable(const Config& config) {
  SceneTable table;
  const auto add = [&table](SCENE scene, SceneBuilder builder) { table.emplace(NameOf(scene), std::move(builder)); };

  // Signing in.
  add(SCENE::Login, [storePage = config.storePage, webSite = config.webSite](Node& root) {
    BuildLoginScene(root, {storePage, webSite, SessionManager::instance->e_OnFinishLoadingModuleData});
  });
  add(SCENE::Main, [](Node& root) { BuildMainScene(root, [] { return SessionManager::instance->SettingUp; }); });

  // The hubs.
  add(SCENE::TamselCenter, [site = config.webSite](Node& root) { BuildHubScene(root, site); });
  add(SCENE::DemoCenter, [site = config.webSite](Node& root) { BuildDemoHubScene(root, site); });

  // The city.
  add(SCENE::TamselLand, BuildCityScene);
  add(SCENE::PrototypeSmallCityExplorer, BuildCityScene);

  // The games.

  return table;
}
