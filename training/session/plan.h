// Draws a session's destinations, six at a time.
#pragma once

#include <array>
#include <optional>

#include "engine/core/random.h"
#include "training/session/category.h"

// One place for each game. No place shares a set with the one before it, and the first does not repeat the game of
// `previous`, the last destination planned so far.
std::array<LocationID, CATEGORY_COUNT> PlanDestinations(std::optional<LocationID> previous, Random& random);
