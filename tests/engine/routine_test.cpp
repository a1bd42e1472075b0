/*
 * Runs coroutines on components and checks, from the words they leave in a list, when they start,
 * wait, end or are dropped. An Actor keeps that list and a slot for a routine that can be
 * replaced. The tests start routines, move the clock by steps or seconds, and compare the list,
 * whose order shows the order of resumption.
 */
#include <gmock/gmock.h>

#include "tests/support/test_engine.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Actor : Component {
  // The word is taken by value so that it lives in the coroutine's frame across the wait.
  Routine Say(std::string word, Seconds delay, TimeBase base = TimeBase::Scaled) {
    co_await Wait(delay, base);
    said.push_back(word);
  }
  Routine Relay(Routine inner) {
    said.push_back("before");
    co_await std::move(inner);
    said.push_back("after");
  }
  // Waits through a handle for a routine that was started on its own, whereas Relay takes over one
  // that was not yet started.
  Routine Join(RoutineHandle other) {
    co_await other;
    said.push_back("joined");
  }
  Routine Countdown(int left) {
    co_await NextFrame();
    said.push_back(std::to_string(left));
    // Replaces the routine that is running this very line. The new one runs to its NextFrame, then
    // this one goes on to its Until and ends there, so "end 1" is never said.
    if (left > 0) RestartRoutine(slot, Countdown(left - 1));
    said.push_back("tail");
    co_await Until([] { return true; });
    said.push_back(fmt::format("end {}", left));
  }
  Routine HideDuring(Seconds duration) {
    co_await Over(duration, [this](float t) { node().SetActive(t < 0.5f); });
    said.push_back("finished");
  }

  std::vector<std::string> said;
  RoutineHandle slot;
};

struct Routines : testing::Test, TestEngine {
  Actor& NewActor() { return root.AddChild("Actor").Add<Actor>(); }
  Actor& actor = NewActor();
};

TEST_F(Routines, RunAtOnceUpToTheFirstWaitAndCarryOnAfterAnAwaitedOne) {
  actor.StartRoutine(actor.Relay(actor.Say("inner", 1)));
  // One second is 45 steps, so 44 leave the inner wait unfinished.
  Step(44);
  EXPECT_THAT(actor.said, ElementsAre("before"));
  Step();
  EXPECT_THAT(actor.said, ElementsAre("before", "inner", "after"));
}

TEST_F(Routines, ThatRestartThemselvesGoOnOnlyToTheirNextWait) {
  actor.RestartRoutine(actor.slot, actor.Countdown(1));
  Step(5);
  EXPECT_THAT(actor.said, ElementsAre("1", "tail", "0", "tail", "end 0"));
  EXPECT_FALSE(actor.slot.IsRunning());
}

TEST_F(Routines, EndWhenTheirNodeGoesInactiveEvenFromInsideAWait) {
  const RoutineHandle run = actor.StartRoutine(actor.HideDuring(1));
  RunFor(0.6);
  // Switching the node on again does not revive the routine that ended when its own callback
  // switched the node off.
  actor.node().SetActive(true);
  RunFor(1);
  EXPECT_FALSE(run.IsRunning());
  EXPECT_THAT(actor.said, IsEmpty());
}

TEST_F(Routines, AreNeverResumedOnAnObjectThatDiedMidWait) {
  Actor& other = NewActor();
  const RoutineHandle borrowed = actor.StartRoutine(actor.Relay(other.Say("ghost", 1)));
  actor.StartRoutine(actor.Join(other.StartRoutine(other.Say("own", 1))));
  other.node().Destroy();
  RunFor(2);
  EXPECT_FALSE(borrowed.IsRunning());
  // The relay ends with the object its inner routine belonged to, so there is no "after". The join
  // sees its handle's routine as ended and carries on.
  EXPECT_THAT(actor.said, ElementsAre("before", "joined"));
}

TEST_F(Routines, WaitOnTheClockTheyName) {
  actor.StartRoutine(actor.Say("play", 1, TimeBase::Play));
  actor.StartRoutine(actor.Say("scaled", 1));
  actor.StartRoutine(actor.Say("real", 1, TimeBase::Real));
  root.scene().playing = false;
  Time::SetScale(0.5f);
  RunFor(5);
  // At half scale a scaled second takes two real ones, so "real" comes first. The play clock
  // stands still meanwhile.
  EXPECT_THAT(actor.said, ElementsAre("real", "scaled"));
  root.scene().playing = true;
  RunFor(2);
  EXPECT_EQ(actor.said.back(), "play");
}

}  // namespace
