// The seven states that every game runs through, and the moves between them.
#pragma once

#include <array>
#include <string_view>

#include "training/activity/base_fsm.h"

namespace BrainTrainingActivityFSMModule {

// `StateName` and the handler table in `BrainTrainingActivity::ChangeState` both use a state's
// value as an index, so a state added or moved here needs the same change at the same position in
// both.
enum class State { Menu, Start, Countdown, Play, Pause, End, Results };

constexpr std::string_view StateName(State state) {
  constexpr std::array NAMES{"Menu", "Start", "Countdown", "Play", "Pause", "End", "Results"};
  return NAMES.at(static_cast<size_t>(state));
}

// No state leads to itself, so asking twice for the same move gets a refusal the second time. The
// move from Play back to Countdown lets a game count in again without passing through Start, where
// the level is set up and the score cleared.
class BrainTrainingActivityFSM final : public BaseFSM<State> {
 public:
  BrainTrainingActivityFSM()
      : BaseFSM(State::Menu, {
                                 {State::Menu, State::Start},
                                 {State::Start, State::Countdown},
                                 {State::Countdown, State::Play},
                                 {State::Play, State::End},
                                 {State::Play, State::Pause},
                                 {State::Play, State::Countdown},
                                 {State::Pause, State::Play},
                                 {State::Pause, State::Start},
                                 {State::Pause, State::End},
                                 {State::Pause, State::Menu},
                                 {State::End, State::Results},
                                 {State::Results, State::Start},
                                 {State::Results, State::Menu},
                             }) {}
};

}  // namespace BrainTrainingActivityFSMModule
