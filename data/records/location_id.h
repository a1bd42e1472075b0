// The places a task can lead to: the home base, and the six games in each of the city's three
// districts. Records, progresses and EEG file names identify a location by its name.
#pragma once

#include <array>
#include <optional>
#include <string_view>

// clang-format off
enum class LocationID {
  TAMSELCENTER = -2,
  NONE = -1,
  A1SR, B1SL, C1BE, D1SS, E1FG, F1WW,
  A2SR, B2SL, C2BE, D2SS, E2FG, F2WW,
  A3SR, B3SL, C3BE, D3SS, E3FG, F3WW,
};

inline constexpr int GAME_LOCATION_COUNT = 18;

// Indexed by the value of a game location.
inline constexpr std::array<std::string_view, GAME_LOCATION_COUNT> GAME_LOCATION_NAMES = {
    "A1SR", "B1SL", "C1BE", "D1SS", "E1FG", "F1WW",
    "A2SR", "B2SL", "C2BE", "D2SS", "E2FG", "F2WW",
    "A3SR", "B3SL", "C3BE", "D3SS", "E3FG", "F3WW",
};
// clang-format on

constexpr std::string_view LocationName(LocationID location) {
  if (location == LocationID::TAMSELCENTER) return "TAMSELCENTER";
  if (location == LocationID::NONE) return "NONE";
  return GAME_LOCATION_NAMES.at(static_cast<std::size_t>(location));
}

constexpr std::optional<LocationID> LocationFromName(std::string_view name) {
  for (int value = static_cast<int>(LocationID::TAMSELCENTER); value < GAME_LOCATION_COUNT; ++value)
    if (LocationName(LocationID{value}) == name) return LocationID{value};
  return std::nullopt;
}
