// How the device layer learns that a game or a ride is under way, and whether it is in play. The activity adds one to
// its own node, and it lasts as long as that does:
//
//   node().Add<RunningActivity>(RunningActivity::Kind::Game, [this] { return IsPlayState(); });
//   node().Add<RunningActivity>(RunningActivity::Kind::Ride, [this] { return !Paused; });
#pragma once

#include "engine/core/component.h"

class RunningActivity final : public Component {
 public:
  enum class Kind { Game, Ride };

  // While two scenes overlap, each of these is the newer.
  static inline Handle<RunningActivity> game, ride, newest;

  RunningActivity(Kind kind, std::function<bool()> isInPlay) : kind(kind), isInPlay(std::move(isInPlay)) {}

  // There is a game and it is not in play.
  static bool IsGameHeld() { return game && !game->isInPlay(); }
  static bool IsRideHeld() { return ride && !ride->isInPlay(); }

 private:
  void OnCreate() override { newest = (kind == Kind::Game ? game : ride) = this; }

  const Kind kind;
  const std::function<bool()> isInPlay;
};
