// The arithmetic behind the dashboards, over lists of game and ride records.
#pragma once

#include <span>
#include <vector>

#include "data/records/tamsel_cycle_session_record.h"
#include "platform/clock.h"
#include "training/session/category.h"

// All 0 for no rides.
struct RideFigures {
  float meanHeartRate = 0;
  float meanCadence = 0;
  int metres = 0;
  int seconds = 0;
};

// One value a day, today last.
struct DailyRideSeries {
  std::vector<float> heartRate, cadence, distance, duration;
};

RideFigures SumUpRides(std::span<const RideRecordPtr> rides);
// The local day on which the record was completed; the earliest there is when its time cannot be read.
DateTime DayOf(const SessionRecord& record);
DailyRideSeries RidesByDay(std::span<const RideRecordPtr> rides, const DateTime& today, int days);

// Each category once, in the order of the lowest location at which it was played or passed.
std::vector<Category> CategoriesPlayed(std::span<const GameRecordPtr> games);
std::vector<Category> CategoriesPassed(std::span<const GameRecordPtr> games);
std::vector<GameRecordPtr> GamesOfCategory(std::span<const GameRecordPtr> games, Category category);
