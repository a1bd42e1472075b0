/*
 * Rebuilds training sessions from loose game and ride records, and averages what was done in one.
 * The records are merged by completion time, and a readable one either joins the newest session or
 * opens the next. Grouping puts a session's two cursors at the end of what it holds. The lists of
 * done games and rides stop at those cursors, and the figures are averaged over these lists.
 */
#include "training/session/session_history.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "training/session/statistics.h"

namespace {

// A game or a ride.
struct Entry {
  // An entry must hold one of the two, since without a game the ride is dereferenced.
  const SessionRecord& Record() const { return game ? static_cast<const SessionRecord&>(*game) : *ride; }

  GameRecordPtr game;
  RideRecordPtr ride;
};

// The texts of the times sort as the times do. Rides go in first, since a ride leads to the game that shares its
// second.
std::multimap<std::string, Entry> ByCompletion(std::span<const GameRecordPtr> games,
                                               std::span<const RideRecordPtr> rides) {
  std::multimap<std::string, Entry> entries;
  for (const RideRecordPtr& ride : rides) entries.emplace(ride->GetDateTimeCompleted(), Entry{.ride = ride});
  for (const GameRecordPtr& game : games) entries.emplace(game->GetDateTimeCompleted(), Entry{.game = game});
  return entries;
}

// Games alone fill a session. It takes further rides on the same day, but a ride that comes after
// the sixth game opens a new session.
bool HasRoomFor(const TamselCycleSessionRecord& session, const SessionRecord& record) {
  return DayOf(session) == DayOf(record) && session.GetTaskRecordCount() < GAMES_PER_SESSION;
}

// The count is made signed because a 64-bit size_t would turn a negative sum into a huge one.
// Division cuts toward zero, so 7 over 2 gives 3.
int Mean(std::int64_t sum, size_t count) {
  return count == 0 ? 0 : static_cast<int>(sum / static_cast<std::int64_t>(count));
}

}  // namespace

std::vector<SessionPtr> GroupIntoSessions(std::span<const GameRecordPtr> games, std::span<const RideRecordPtr> rides) {
  std::vector<SessionPtr> sessions;
  for (const auto& [completed, entry] : ByCompletion(games, rides)) {
    const SessionRecord& record = entry.Record();
    // Without this skip, records with unreadable times would count as sharing one day.
    if (DayOf(record) == DateTime()) continue;
    if (sessions.empty() || !HasRoomFor(*sessions.back(), record))
      sessions.push_back(std::make_shared<TamselCycleSessionRecord>(
          std::ssize(sessions), SessionRecord::Summary{.dateTimeStarted = record.GetSummary().dateTimeStarted}));

    TamselCycleSessionRecord& session = *sessions.back();
    if (entry.game) session.AddTaskRecord(entry.game);
    if (entry.ride) session.AddCyclingRecord(entry.ride);
    // Whatever has been grouped counts as done, so both cursors move to the end.
    session.CurTaskIndex = session.GetTaskRecordCount();
    session.CurCyclingIndex = session.GetCyclingRecordCount();
    // HasRoomFor takes the session's day from its completion time, so this has to be set before
    // the next record is tried.
    session.SetDateCompleted(completed);
  }
  return sessions;
}

std::vector<GameRecordPtr> GamesDone(const TamselCycleSessionRecord& session) {
  std::vector<GameRecordPtr> games;
  // The smaller of the two keeps a cursor that stands past the end from reading beyond the
  // records.
  for (int i = 0; i < std::min(session.CurTaskIndex, session.GetTaskRecordCount()); ++i)
    games.push_back(session.GetTaskRecord(i));
  return games;
}

std::vector<RideRecordPtr> RidesDone(const TamselCycleSessionRecord& session) {
  std::vector<RideRecordPtr> rides;
  for (int i = 0; i < std::min(session.CurCyclingIndex, session.GetCyclingRecordCount()); ++i)
    rides.push_back(session.GetCyclingRecord(i));
  return rides;
}

SessionFigures SumUpSession(const TamselCycleSessionRecord& session) {
  const std::vector<GameRecordPtr> games = GamesDone(session);
  const std::vector<RideRecordPtr> rides = RidesDone(session);
  // Wide, since the server's values may each come near a billion. Their means fit in an int again.
  struct {
    std::int64_t passed = 0, attention = 0, cadence = 0, heartRate = 0, spo2 = 0, gameScore = 0, cyclingScore = 0;
  } sums;
  const auto addShared = [&](const auto& record) {
    sums.passed += record.GetPassed();
    sums.heartRate += record.GetHeartRate();
    sums.spo2 += record.GetSPO2();
  };
  for (const GameRecordPtr& game : games) {
    addShared(*game);
    sums.attention += game->GetAverageAttention();
    sums.gameScore += game->GetBehaviourGameScore();
  }
  for (const RideRecordPtr& ride : rides) {
    addShared(*ride);
    sums.cadence += ride->GetCadence();
    sums.cyclingScore += ride->GetCyclingScore();
  }
  // With 6 games and 2 rides held, and cursors at 4 and 1, the total is 8, attention is divided by
  // 4, cadence by 1 and heart rate by 5.
  return {.passed = static_cast<int>(sums.passed),
          .total = session.GetTaskRecordCount() + session.GetCyclingRecordCount(),
          .attention = Mean(sums.attention, games.size()),
          .cadence = Mean(sums.cadence, rides.size()),
          .heartRate = Mean(sums.heartRate, games.size() + rides.size()),
          .spo2 = Mean(sums.spo2, games.size() + rides.size()),
          .gameScore = Mean(sums.gameScore, games.size()),
          .cyclingScore = Mean(sums.cyclingScore, rides.size())};
}
