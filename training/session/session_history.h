// The user's training sessions, worked out from the recent games and rides. Nothing here is stored or uploaded.
#pragma once

#include <span>
#include <vector>

#include "data/records/tamsel_cycle_session_record.h"
#include "training/session/category.h"

using SessionPtr = std::shared_ptr<TamselCycleSessionRecord>;

// A session plays the game of each category once.
inline constexpr int GAMES_PER_SESSION = CATEGORY_COUNT;

// Oldest first. A session ends with its local day or with its sixth game. A record whose time cannot be read is in
// none.
std::vector<SessionPtr> GroupIntoSessions(std::span<const GameRecordPtr> games, std::span<const RideRecordPtr> rides);

// The games and rides that the session counts as done.
std::vector<GameRecordPtr> GamesDone(const TamselCycleSessionRecord& session);
std::vector<RideRecordPtr> RidesDone(const TamselCycleSessionRecord& session);

// Means are over what was done, cut to whole numbers, and 0 over nothing.
struct SessionFigures {
  int passed = 0;
  // Every game and ride that the session holds, done or not.
  int total = 0;
  int attention = 0;
  int cadence = 0;
  int heartRate = 0;
  int spo2 = 0;
  int gameScore = 0;
  int cyclingScore = 0;

  bool operator==(const SessionFigures&) const = default;
};

SessionFigures SumUpSession(const TamselCycleSessionRecord& session);
