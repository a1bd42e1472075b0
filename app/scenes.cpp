#include "app/scenes.h"

#include "city/city_scene.h"
#include "foundation/kit/kit.h"
#include "training/hub/hub_scene.h"

SceneTable MakeSceneTable([[maybe_unused]] const Config& config) {
  SceneTable table;
  const auto add = [&table](SCENE scene, SceneBuilder builder) { table.emplace(NameOf(scene), std::move(builder)); };

  // Signing in.
  add(SCENE::Login, [](Node& root) { kit::Picture(kit::Stage(root, "shell/title_backdrop"), "shell/logo"); });

  // The hubs.
  add(SCENE::TamselCenter, [site = config.webSite](Node& root) { BuildHubScene(root, site); });
  add(SCENE::DemoCenter, [site = config.webSite](Node& root) { BuildDemoHubScene(root, site); });

  // The city.
  add(SCENE::TamselLand, BuildCityScene);
  add(SCENE::PrototypeSmallCityExplorer, BuildCityScene);

  // The games.

  return table;
}
