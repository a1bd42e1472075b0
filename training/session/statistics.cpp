/*
 * Does the sums and filters behind the dashboards. The functions keep no state and build new
 * results from the lists they are given. Ride figures come from one summing function, which the
 * daily series calls again for the rides of each day. The category lists follow the order of
 * locations, not the order of play.
 */
#include "training/session/statistics.h"

#include <algorithm>
#include <cstdint>

#include "foundation/util/system_helper.h"
#include "platform/strings.h"

namespace {

// Copies the pointers, not the records behind them. The record type is deduced from a span, so a
// vector has to be turned into one first.
template <class Record, class Predicate>
std::vector<Record> Where(std::span<const Record> records, Predicate matches) {
  std::vector<Record> kept;
  std::ranges::copy_if(records, std::back_inserter(kept), matches);
  return kept;
}

}  // namespace

RideFigures SumUpRides(std::span<const RideRecordPtr> rides) {
  RideFigures figures;
  // Leaving here avoids a division by zero, which would make the means NaN.
  if (rides.empty()) return figures;
  std::int64_t metres = 0, seconds = 0;
  for (const RideRecordPtr& ride : rides) {
    figures.meanHeartRate += ride->GetHeartRate();
    figures.meanCadence += ride->GetCadence();
    metres += ride->GetDistanceTravelled();
    seconds += ride->GetTimeTakenInSeconds();
  }
  figures.meanHeartRate /= rides.size();
  figures.meanCadence /= rides.size();
  // The server's records may carry any number up to a billion.
  figures.metres = SystemHelper::ClampToInt(metres);
  figures.seconds = SystemHelper::ClampToInt(seconds);
  return figures;
}

DateTime DayOf(const SessionRecord& record) {
  return SystemHelper::StringToDateTime(record.GetDateTimeCompleted()).Date();
}

// Runs from the oldest day to today: with 14 days, the first value is from 13 days ago. A day
// without rides still adds a 0 to each series, so the four stay equally long.
DailyRideSeries RidesByDay(std::span<const RideRecordPtr> rides, const DateTime& today, int days) {
  DailyRideSeries series;
  for (int daysAgo = days - 1; daysAgo >= 0; --daysAgo) {
    const DateTime day = today.AddDays(-daysAgo).Date();
    const RideFigures figures = SumUpRides(Where(rides, [&](const auto& ride) { return DayOf(*ride) == day; }));
    series.heartRate.push_back(figures.meanHeartRate);
    series.cadence.push_back(figures.meanCadence);
    series.distance.push_back(figures.metres);
    series.duration.push_back(figures.seconds);
  }
  return series;
}

std::vector<Category> CategoriesPlayed(std::span<const GameRecordPtr> games) {
  std::vector<Category> categories;
  for (int value = 0; value < GAME_LOCATION_COUNT; ++value) {
    const LocationID place{value};
    const bool played =
        std::ranges::any_of(games, [&](const auto& game) { return game->GetLocationID() == LocationName(place); });
    // Several places share a category, so one already listed is not added again.
    if (played && std::ranges::count(categories, CategoryOf(place)) == 0) categories.push_back(CategoryOf(place));
  }
  return categories;
}

// Filters first, so a category counts as passed if at least one of its games was.
std::vector<Category> CategoriesPassed(std::span<const GameRecordPtr> games) {
  return CategoriesPlayed(Where(games, [](const auto& game) { return game->GetPassed(); }));
}

std::vector<GameRecordPtr> GamesOfCategory(std::span<const GameRecordPtr> games, Category category) {
  return Where(games, [&](const GameRecordPtr& game) {
    const LocationID place = LocationFromName(Trim(game->GetLocationID())).value_or(LocationID::NONE);
    // A name that matches no place becomes NONE and is dropped before its category is asked for.
    return place > LocationID::NONE && CategoryOf(place) == category;
  });
}
