// Opening and playing the games, for tour stops, benches, tests and verbs.
#pragma once

#include "tests/drive/registry.h"
#include "training/activity/brain_training_activity.h"

// The perfect and the wrong player are focused. The inattentive one never is, and answers as the perfect one does.
enum class Skill { Perfect, Wrong, Inattentive };

// A game's player. It is called again and again while its game is in play, and each time does the next thing that there
// is to do, or nothing. It may look at the game's state for the answer, but acts only through the driver.
//
//   const GamePlayer DIMSUM("dimsum", PlayerOf(+[](Driver& driver, BrainTrainingActivity_DimsumEatery& game, Skill
//   skill) {}));
using GamePlayer = Registered<struct PlayerKind, std::function<bool(Driver&, BrainTrainingActivity&, Skill)>>;

template <class Game>
auto PlayerOf(void (*takeTurn)(Driver&, Game&, Skill)) {
  return [takeTurn](Driver& driver, BrainTrainingActivity& activity, Skill skill) {
    auto* game = dynamic_cast<Game*>(&activity);
    if (game) takeTurn(driver, *game, skill);
    return game != nullptr;
  };
}

struct GameSetup {
  LocationID location;
  int level = 1;
  // In the place of the sustained-attention game of that location.
  bool needle = false;
};

// A short cut to a game's start menu: a signed-in user with both devices, whose task is that location and level. It may
// be called again on the same driver.
void OpenGame(Driver& driver, const GameSetup& setup);

// From the start menu, or from the wait for a tap, until play begins.
void StartGame(Driver& driver);
// Lets the running game's player do its next thing.
void TakeTurn(Driver& driver, Skill skill);
// Plays until the condition holds. It fails when the game ends first.
void PlayUntil(Driver& driver, Skill skill, std::string_view what, const std::function<bool()>& condition);
void PlayFor(Driver& driver, Skill skill, double seconds);
// From anywhere between the start menu and the end, until the results show and the upload's popup has gone.
void PlayToResults(Driver& driver, Skill skill);

// The body of the last game record that the app's own server received.
Json LastUploadedGame(const Driver& driver);
// Pictures of the start menu and of each page of the instructions.
void TourMenuAndInstructions(Driver& driver, std::string_view prefix = {});

inline BrainTrainingActivity& TheGame() { return *BrainTrainingActivity::instance; }
