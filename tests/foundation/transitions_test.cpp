/*
 * Runs tweens on a panel and samples opacity, position and activity at chosen moments. The
 * fixture's fade takes 0.4 seconds by default, and the sampling times are derived from that. Later
 * tests put a TweenedObject or a TweenDirector on top of the same controller.
 */
#include <gtest/gtest.h>

#include "engine/widgets/groups.h"
#include "foundation/transitions/tween_director.h"
#include "foundation/transitions/tweened_object.h"
#include "tests/support/test_engine.h"

namespace {

struct Transitions : testing::Test, TestEngine {
  float Alpha() const { return panel.Get<OpacityGroup>()->alpha; }

  Node& panel = root.AddChild("Panel");
  // Must stay below `panel`, on which it is built.
  TweenController& fade = panel.Add<TweenController>(TweenSettings{.tweenType = TweenType::Fade});
};

TEST_F(Transitions, AHideRunsTheShowBackwardsHoweverOftenItIsAskedFor) {
  fade.OnShow();
  EXPECT_EQ(Alpha(), 0);
  RunFor(0.4);
  EXPECT_EQ(Alpha(), 1);
  for (int hide = 0; hide < 2; ++hide) {
    fade.OnHide();
    // The hide starts from full opacity again even when the panel is already hidden, as in the
    // second pass.
    EXPECT_EQ(Alpha(), 1);
    RunFor(0.2);
    EXPECT_NEAR(Alpha(), 0.5, 0.01);
    RunFor(0.2);
    EXPECT_EQ(Alpha(), 0);
  }
}

TEST_F(Transitions, ADelayedMoveTakesItsStartAtOnceAndFollowsItsCurve) {
  Node& target = root.AddChild("Target");
  auto& move = panel.Add<TweenController>(TweenSettings{.tweenType = TweenType::Move,
                                                        .from = {100, 0},
                                                        .to = {200, 0},
                                                        .onShowEaseType = TweenEase::Curve,
                                                        .onShowCurve = {{{0, 0}, {0.5f, 0.9f}, {1, 1}}}});
  move.OnShow(&target, 1);
  RunFor(1);
  EXPECT_NEAR(target.rect.position.x, 100, 0.1);
  // 0.2 s is half the tween, where the curve stands at 0.9: 100 + 0.9 * 100 = 190.
  RunFor(0.2);
  EXPECT_NEAR(target.rect.position.x, 190, 1);
  // The node given to OnShow is moved, and the controller's own node stays put.
  EXPECT_EQ(panel.rect.position.x, 0);
}

TEST_F(Transitions, EachEndRunsTheLatestActionUntilTheActionsAreReset) {
  std::string calls;
  fade.onShowCompleteCallback.Add(listener, [&] { calls += "."; });
  const auto showTwice = [&] {
    fade.OnShow(nullptr, 0, [&] { calls += "A"; });
    RunFor(0.1);
    fade.OnShow(nullptr, 0, [&] { calls += "B"; });
  };
  showTwice();
  RunFor(1);
  // The second show does not cancel the first. Both ends come, and each runs the callback and then
  // the action set last, so "A" is never heard.
  EXPECT_EQ(std::exchange(calls, ""), ".B.B");
  showTwice();
  fade.ResetActions();
  RunFor(1);
  EXPECT_EQ(calls, ".");
}

TEST_F(Transitions, ATweenedObjectEndsAsItsLastCommandSays) {
  auto& object = panel.Add<TweenedObject>();
  for (const bool last : {false, true}) {
    object.SetActive(!last);
    RunFor(0.1);
    object.SetActive(last);
    // The node has to stay active while the hide plays; it is switched off at its end.
    EXPECT_TRUE(panel.IsActiveSelf());
    RunFor(2);
    EXPECT_EQ(panel.IsActiveSelf(), last);
    EXPECT_EQ(Alpha(), last ? 1 : 0);
    EXPECT_FALSE(object.IsTransitioning());
  }
}

TEST_F(Transitions, AHiddenObjectThatIsActivatedPlaysItsShow) {
  panel.Add<TweenedObject>().SetActive(false);
  RunFor(1);
  // Goes to the node directly, past the TweenedObject, which must notice and play its show all the
  // same.
  panel.SetActive(true);
  RunFor(1);
  EXPECT_EQ(Alpha(), 1);
}

TEST_F(Transitions, ADirectorSetsUpThenPlaysInTurnAndHidesItsNode) {
  Node& second = root.AddChild("Second");
  auto& park = panel.Add<TweenController>(TweenSettings::Slide({7, 7}, {7, 7}, 0));
  using Sequence = TweenDirector::Sequence;
  // The three sequences are show, hide and setup. A step names its controller, then optionally a
  // target and a delay; without a target the hide works on the panel.
  auto& director = panel.Add<TweenDirector>(Sequence{{fade}, {fade, second, 0.4f}}, Sequence{{fade, {}, 0.2f}},
                                            Sequence{{park}, {park}});
  EXPECT_EQ(second.rect.position, Vec2(7, 7));
  EXPECT_FALSE(director.IsPlaying());
  RunFor(0.5);
  EXPECT_TRUE(director.IsPlaying());
  // Fading creates the opacity group, so its absence shows that the second step has not begun.
  EXPECT_EQ(second.Get<OpacityGroup>(), nullptr);
  RunFor(0.45);
  EXPECT_TRUE(director.IsPlaying());
  RunFor(0.1);
  EXPECT_FALSE(director.IsPlaying());
  EXPECT_EQ(second.Get<OpacityGroup>()->alpha, 1);

  director.HideThenDisable();
  // A delay of 0.2 s and a fade of 0.4 s end at 0.6 s, between the two checks.
  RunFor(0.55);
  EXPECT_TRUE(panel.IsActiveSelf());
  RunFor(0.1);
  EXPECT_FALSE(panel.IsActiveSelf());
}

}  // namespace
