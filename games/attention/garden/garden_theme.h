// The three places where the garden game is played. The code speaks of soil, seeds and water throughout; in the bakery
// they are dough, toppings and egg wash, and at the cart ice creams, toppings and wafers.
#pragma once

#include <fmt/format.h>

#include <array>
#include <string>

namespace FlowerGarden {

enum class WaterType { Water, EggWash, Wafer };

struct Theme {
  static const Theme& Of(WaterType type);

  // "garden/bakery_plot"
  std::string Picture(std::string_view name) const { return fmt::format("garden/{}_{}", art, name); }
  // "garden/bakery_soil_3"
  std::string Picture(std::string_view name, int index) const { return fmt::format("{}_{}", Picture(name), index); }
  // "Bakery_Observe"
  std::string Key(std::string_view name) const { return fmt::format("{}_{}", texts, name); }

  WaterType type;
  std::string_view art, texts, passRemark;
  // As shares of the tool's picture: how far right of the middle its mouth is, and how high its contents reach.
  float mouthOffset, brim;
};

// The key's text. Thai has no blanks, so its lines are broken by hand before "wafer" and "egg wash".
std::string PromptText(std::string_view key);

}  // namespace FlowerGarden
