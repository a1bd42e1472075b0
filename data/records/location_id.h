// The places a task can lead to: the home base, and the six games in each of the city's three
// districts. Records, progresses and EEG file names identify a location by its name.
#pragma once

#include <array>
#include <optional>
#include <string_view>

// clang-format off
// The game locations in the order of their values: each district's six games, district by district.
#define TAMSEL_GAME_LOCATIONS(X) \
  X(A1SR) X(B1SL) X(C1BE) X(D1SS) X(E1FG) X(F1WW) \
  X(A2SR) X(B2SL) X(C2BE) X(D2SS) X(E2FG) X(F2WW) \
  X(A3SR) X(B3SL) X(C3BE) X(D3SS) X(E3FG) X(F3WW)
// clang-format on

enum class LocationID {
  TAMSELCENTER = -2,
  NONE = -1,
#define TAMSEL_LOCATION_ENUMERATOR(name) name,
  TAMSEL_GAME_LOCATIONS(TAMSEL_LOCATION_ENUMERATOR)
#undef TAMSEL_LOCATION_ENUMERATOR
};

// Indexed by the value of a game location.
inline constexpr std::array GAME_LOCATION_NAMES = {
#define TAMSEL_LOCATION_NAME(name) std::string_view(#name),
    TAMSEL_GAME_LOCATIONS(TAMSEL_LOCATION_NAME)
#undef TAMSEL_LOCATION_NAME
};

inline constexpr int GAME_LOCATION_COUNT = static_cast<int>(GAME_LOCATION_NAMES.size());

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
