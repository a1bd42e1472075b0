#include "app/scenes.h"

#include "city/city_scene.h"
#include "foundation/kit/kit.h"

SceneTable MakeSceneTable([[maybe_unused]] const Config& config) {
  SceneTable table;
  const auto add = [&table](SCENE scene, SceneBuilder builder) { table.emplace(NameOf(scene), std::move(builder)); };

  // Signing in.
  add(SCENE::Login, [](Node& root) { kit::Picture(kit::Stage(root, "shell/title_backdrop"), "shell/logo"); });

  // The hubs.

  // The city.
  add(SCENE::TamselLand, BuildCityScene);
  add(SCENE::PrototypeSmallCityExplorer, BuildCityScene);

  // The games.

  return table;
}
