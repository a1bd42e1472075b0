/*
 * Holds the fixed looks of the three places and fits prompts to the current language.
 */
#include "games/attention/garden/garden_theme.h"

#include "foundation/text/text_manager.h"
#include "platform/strings.h"

namespace FlowerGarden {
namespace {

// Theme::Of uses the enum's value as the index, so the entries must keep WaterType's order:
// EggWash is 1 and finds the bakery. The table lives as long as the program, so references to its
// entries can be kept.
constexpr std::array<Theme, 3> THEMES = {{
    {WaterType::Water, "flower", "Garden", "Results_EGame1", 0.1f, 0.7f},
    {WaterType::EggWash, "bakery", "Bakery", "Results_EGame2", 0, 0.7f},
    {WaterType::Wafer, "ice_cream", "Sundae", "Results_EGame3", 0, 0.9f},
}};

}  // namespace

const Theme& Theme::Of(WaterType type) { return THEMES.at(static_cast<size_t>(type)); }

std::string PromptText(std::string_view key) {
  std::string text = Localized(key);
  if (TextManager::CurrentLanguage() != Language::TH) return text;
  for (const std::string word : {"เวเฟอร์", "ทาไข่"}) text = ReplaceAll(text, word, fmt::format("\n{}", word));
  return text;
}

}  // namespace FlowerGarden
