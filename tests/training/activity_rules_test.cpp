/*
 * Checks two state machines, the brain score and the name given to a recording, each by a direct
 * call and an exact expected value. Only the test that compares log lines builds a TestEngine,
 * because it reads the engine's log; the others need no engine at all.
 */
#include <gtest/gtest.h>

#include "tests/support/test_engine.h"
#include "training/activity/activity_fsm.h"
#include "training/activity/brain_score.h"
#include "training/activity/game_record.h"
#include "training/activity/template_fsm.h"

namespace {

using BrainTrainingActivityFSMModule::BrainTrainingActivityFSM;
using BrainTrainingActivityFSMModule::State;

TEST(ActivityStates, EachStateAllowsOnlyItsOwnMoves) {
  using enum State;
  struct Step {
    State state;
    std::vector<State> allowed;
  };
  BrainTrainingActivityFSM fsm;
  for (const Step& step : std::vector<Step>{{Menu, {Start}},
                                            {Start, {Countdown}},
                                            {Countdown, {Play}},
                                            {Play, {Countdown, Pause, End}},
                                            {Pause, {Menu, Start, Play, End}},
                                            {End, {Results}},
                                            {Results, {Menu, Start}}}) {
    // Each row's state must be a legal move from the row before, so one machine walks Menu, Start,
    // Countdown, Play, Pause, End, Results. Reordering the rows would break the walk. Menu is
    // skipped because the machine begins there.
    if (step.state != Menu) fsm.MoveNext(step.state);
    std::vector<State> allowed;
    // The moves are collected in this order and compared as vectors, so the allowed lists in the
    // table must keep the same order.
    for (const State next : {Menu, Start, Countdown, Play, Pause, End, Results})
      if (fsm.CanReachNext(next)) allowed.push_back(next);
    EXPECT_EQ(allowed, step.allowed) << StateName(step.state);
  }
}

TEST(StateMachine, LogsItsMovesAndStaysPutOnARefusal) {
  using TemplateFSMModule::State;
  TestEngine engine;
  TemplateFSMModule::TemplateFSM fsm;
  EXPECT_FALSE(fsm.CanReachNext(State::End));
  EXPECT_EQ(fsm.MoveNext(State::Update), State::Update);
  EXPECT_THROW(fsm.MoveNext(State::Start), std::logic_error);
  EXPECT_EQ(fsm.CurrentState(), State::Update);
  // The log is compared whole: a refused CanReachNext leaves an entry, while the refused MoveNext
  // throws and adds none.
  EXPECT_EQ(engine.log, (std::vector<std::string>{"Invalid transition: Start -> End", "Next state Update",
                                                  "Change state from Start to Update"}));
}

TEST(BrainScore, IsTheShareOfAttentiveSamplesOnceEnoughAreValid) {
  struct Case {
    int seconds, valid, attentive, score;
  };
  for (auto c :
       {Case{60, 500, 300, 60}, {100, 30, 30, 0}, {100, 31, 31, 100}, {60, 0, 0, 0}, {0, 0, 0, 0}, {1, 3, 2, 66}})
    EXPECT_EQ(BrainScore(c.seconds, c.valid, c.attentive), c.score) << c.valid << " valid in " << c.seconds << " s";
}

TEST(GameRecord, NamesItsRecordingByStartTaskAndPlace) {
  // The colons of the time come out as hyphens, and the 0 passed in is written as 1.
  EXPECT_EQ(TaskEegFileName("2024-05-01T10:20:30Z", 0, LocationID::A1SR), "Task_2024-05-01T10-20-30Z_1-A1SR.csv");
}

}  // namespace
