/*
 * Looks up each category's name, level table and emblem in one table, and builds picture names and
 * text keys from them and from location names.
 */
#include "training/session/category.h"

#include <fmt/format.h>

#include "platform/strings.h"

namespace {

struct CategoryFacts {
  std::string_view name, levelTable, emblem;
};

// The rows must stand in the order of the Category enumerators, since FactsOf uses the value as
// the index. A missing row would still compile and leave empty names.
constexpr std::array<CategoryFacts, CATEGORY_COUNT> CATEGORIES = {{
    {"Working_Memory", "dimsum", "working_memory"},
    {"Delayed_Memory", "shopping_list", "delayed_memory"},
    {"Sustained_Attention", "", "sustained_attention"},
    {"Quantitative_Reasoning", "budget", "quantitative_reasoning"},
    {"Spatial_Memory", "garden", "spatial_memory"},
    {"ShortTerm_Memory", "whos_who", "short_term_memory"},
}};

const CategoryFacts& FactsOf(Category category) { return CATEGORIES.at(static_cast<size_t>(category)); }

}  // namespace

std::string CategoryName(Category category) { return std::string(FactsOf(category).name); }

std::string_view LevelTableOf(Category category) { return FactsOf(category).levelTable; }

std::string CategoryPicture(Category category) { return fmt::format("training/category_{}", FactsOf(category).emblem); }

// A1SR gives "training/place_a1sr", while the home base has a fixed name of its own.
std::string PlacePicture(LocationID location) {
  return "training/place_" + (location == LocationID::TAMSELCENTER ? "home" : ToLower(LocationName(location)));
}

std::string PlaceNameKey(LocationID location) { return fmt::format("Location_{}", LocationName(location)); }
