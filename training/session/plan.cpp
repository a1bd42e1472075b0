#include "training/session/plan.h"

namespace {

// Stops one exchange short of a fair shuffle, on purpose: the shopping list never opens a batch, and the eatery opens
// one in three.
std::array<Category, CATEGORY_COUNT> DrawGameOrder(Random& random) {
  auto order = ALL_CATEGORIES;
  for (int i = CATEGORY_COUNT - 1; i >= 2; --i) std::swap(order[i], order[random.Next(i + 1)]);
  return order;
}

int DrawOtherSet(int previousSet, Random& random) {
  int set = previousSet;
  while (set == previousSet) set = random.Next(LOCATION_SET_COUNT);
  return set;
}

}  // namespace

std::array<LocationID, CATEGORY_COUNT> PlanDestinations(std::optional<LocationID> previous, Random& random) {
  auto order = DrawGameOrder(random);
  while (previous && order.front() == CategoryOf(*previous)) order = DrawGameOrder(random);

  std::array<LocationID, CATEGORY_COUNT> places;
  int set = previous ? SetOf(*previous) : 0;
  for (size_t i = 0; i < places.size(); ++i) {
    set = DrawOtherSet(set, random);
    places[i] = LocationOf(set, order[i]);
  }
  return places;
}
