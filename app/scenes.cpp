/*
 * Maps the name of each scene to the function that fills it. Plain scenes are added one by one,
 * and games once for each set of locations, with the location bound into the builder. The builders
 * run later, when a scene is loaded, so they look up the session manager then and not while the
 * table is made. A gap or a clash is a mistake in the program and ends in a panic at startup.
 */
#include "app/scenes.h"

#include "city/city_scene.h"
#include "data/screens/login/login_scene.h"
#include "data/screens/login/main_scene.h"
#include "foundation/kit/kit.h"
#include "games/attention/dimsum/dimsum_scene.h"
#include "games/attention/garden/garden_scene.h"
#include "games/attention/needle/needle_scene.h"
#include "games/attention/sustained/sustained_scene.h"
#include "games/attention/whos_who/whos_who_scene.h"
#include "games/shopping/budget/budget_scene.h"
#include "games/shopping/shopping_list/shopping_list_scene.h"
#include "training/hub/hub_scene.h"
#include "training/session/category.h"
#include "training/session/session_manager.h"

// Walks the scenes and every location, not the table, because an absent entry can be found only
// from the side that needs it.
void CheckSceneTable(const SceneTable& table) {
  for (SCENE scene : {SCENE::Login, SCENE::Main, SCENE::TamselCenter, SCENE::DemoCenter, SCENE::TamselLand})
    if (!table.contains(NameOf(scene))) Panic(fmt::format("The scene {} has no builder.", NameOf(scene)));
  for (int value = 0; value < GAME_LOCATION_COUNT; ++value)
    if (!table.contains(NameOf(GameSceneOf(LocationID{value}))))
      Panic(fmt::format("The place {} has no game.", LocationName(LocationID{value})));
}

SceneTable MakeSceneTable(const Config& config) {
  SceneTable table;
  const auto add = [&table](SCENE scene, SceneBuilder builder) {
    const std::string_view name = NameOf(scene);
    // emplace leaves an existing entry alone and gives false, so a second builder for the same
    // name is caught and does not quietly replace the first.
    if (name.empty() || !table.emplace(name, std::move(builder)).second)
      Panic(fmt::format("The scene {} is built twice, or has no name.", static_cast<int>(scene)));
  };

  // Signing in.
  add(SCENE::Login, [storePage = config.storePage, webSite = config.webSite](Node& root) {
    // The lists and links are captured by value, but the event is taken from the session manager
    // when the scene is built.
    BuildLoginScene(root, {storePage, webSite, SessionManager::instance->e_OnFinishLoadingModuleData});
  });
  // Passed as a function, so the main scene can ask again and see when SettingUp changes.
  add(SCENE::Main, [](Node& root) { BuildMainScene(root, [] { return SessionManager::instance->SettingUp; }); });

  // The hubs.
  add(SCENE::TamselCenter, [site = config.webSite](Node& root) { BuildHubScene(root, site); });
  add(SCENE::DemoCenter, [site = config.webSite](Node& root) { BuildDemoHubScene(root, site); });

  // The city.
  add(SCENE::TamselLand, BuildCityScene);
  // Shares the city's builder; the two scenes differ here in name alone.
  add(SCENE::PrototypeSmallCityExplorer, BuildCityScene);

  // The games, each at its three places.
  const auto addGame = [&add](Category category, void (*build)(Node&, LocationID)) {
    for (int set = 0; set < LOCATION_SET_COUNT; ++set) {
      const LocationID location = LocationOf(set, category);
      // Copies `build` and `location`, since the builder outlives both the loop and addGame.
      add(GameSceneOf(location), [=](Node& root) { build(root, location); });
    }
  };
  addGame(Category::Working_Memory, BuildDimsumScene);
  addGame(Category::Quantitative_Reasoning, BuildBudgetScene);
  // One category with two games. The choice is made each time the scene is built, so a change of
  // playsNeedleThreading counts from the next load and needs no new table.
  addGame(Category::Sustained_Attention, [](Node& root, LocationID location) {
    (SessionManager::instance->playsNeedleThreading ? BuildNeedleScene : BuildSustainedScene)(root, location);
  });
  addGame(Category::Delayed_Memory, BuildShoppingListScene);
  addGame(Category::Spatial_Memory, BuildGardenScene);
  addGame(Category::ShortTerm_Memory, BuildWhosWhoScene);

  // Runs after the last add, as it would report any scene that is still to come.
  CheckSceneTable(table);
  return table;
}
