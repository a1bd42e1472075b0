// The six cognitive categories. Each has one game, which is played at three places in the city.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/records/location_id.h"
#include "foundation/scenes/scene_id.h"

// The value is the game type.
enum class Category {
  Working_Memory,
  Delayed_Memory,
  Sustained_Attention,
  Quantitative_Reasoning,
  Spatial_Memory,
  ShortTerm_Memory,
};

inline constexpr int CATEGORY_COUNT = 6;
inline constexpr int LOCATION_SET_COUNT = GAME_LOCATION_COUNT / CATEGORY_COUNT;

inline constexpr std::array<Category, CATEGORY_COUNT> ALL_CATEGORIES = {
    Category::Working_Memory,         Category::Delayed_Memory, Category::Sustained_Attention,
    Category::Quantitative_Reasoning, Category::Spatial_Memory, Category::ShortTerm_Memory};

// A game location's value is its set times six plus its game type.
constexpr Category CategoryOf(LocationID location) { return Category{static_cast<int>(location) % CATEGORY_COUNT}; }
constexpr int SetOf(LocationID location) { return static_cast<int>(location) / CATEGORY_COUNT; }
constexpr LocationID LocationOf(int set, Category category) {
  return LocationID{set * CATEGORY_COUNT + static_cast<int>(category)};
}

// A place's scene is numbered after its location and named after it ("A1SR_Breakfast").
constexpr SCENE GameSceneOf(LocationID location) { return SCENE{FIRST_GAME_SCENE + static_cast<int>(location)}; }

// So a renumbering of either list, which would send a player to another place's game, stops the build. Two scenes of
// one number stop it too: the switch of NameOf has one case a scene.
constexpr bool EachPlaceHasItsOwnScene() {
  for (int value = 0; value < GAME_LOCATION_COUNT; ++value) {
    const std::string_view scene = NameOf(GameSceneOf(LocationID{value}));
    const std::string_view place = LocationName(LocationID{value});
    if (!scene.starts_with(place) || scene.substr(place.size(), 1) != "_") return false;
  }
  return true;
}
static_assert(EachPlaceHasItsOwnScene(), "The game scenes of scene_id.h do not follow the locations of location_id.h.");

// The enumerator's name, which is also the key of its text.
std::string CategoryName(Category category);
// The name of its game's level table; empty for sustained attention, which has no levels.
std::string_view LevelTableOf(Category category);

// Emblems, as picture names. `PlacePicture` also knows the home base.
std::string CategoryPicture(Category category);
std::string PlacePicture(LocationID location);
// The key of a place's name, "Location_A1SR".
std::string PlaceNameKey(LocationID location);
