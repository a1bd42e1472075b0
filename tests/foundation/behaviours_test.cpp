/*
 * Runs small visual and timing components on one node and checks their effect on opacity, scale,
 * activity and text. Each test adds its component, lets time pass and reads the node, its children
 * or a counter. Several also switch the node off and on, because enabling starts these behaviours
 * afresh.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "foundation/behaviours/animations.h"
#include "foundation/behaviours/displays.h"
#include "foundation/behaviours/random_line.h"
#include "foundation/behaviours/triggers.h"
#include "foundation/transitions/tweened_object.h"
#include "tests/support/test_engine.h"

namespace {

struct Behaviours : testing::Test, TestEngine {
  Node& node = root.AddChild("Node");
};

TEST_F(Behaviours, ABlinkSweepsUpAndDownUntilItIsReset) {
  auto& blink = node.Add<BlinkAlpha>();
  // A reference, so each check reads the current opacity. The node gets its OpacityGroup along
  // with the blink, which must therefore be added first.
  const float& alpha = node.Get<OpacityGroup>()->alpha;
  for (const auto& [wait, expected] : {std::pair{0.75, 1.0}, {0.69, 0.1}, {0.69, 1.0}}) {
    RunFor(wait);
    EXPECT_NEAR(alpha, expected, 0.05);
  }
  blink.ResetBlink();
  RunFor(1);
  // The reset also stops the sweep, or a second later the opacity would have moved again.
  EXPECT_EQ(alpha, 0);
}

TEST_F(Behaviours, ASpinnerLightsItsBarsInTurnAndAPulseRestartsWhenEnabled) {
  std::vector<OpacityGroup*> bars;
  for (int i = 0; i < 3; ++i) bars.push_back(&AddNode<OpacityGroup>(node, "Bar", {}, 0.f));
  node.Add<FadingLoadingIcon>(bars);
  node.Add<ThrobbingObject>(1.f, 2.f);
  for (int turn : {0, 1, 2, 0}) {
    // Picks the brightest bar. The first is lit before any step, and the light moves on every four
    // steps, back to the first after the third.
    EXPECT_EQ(std::ranges::max(bars, {}, &OpacityGroup::alpha), bars[turn]);
    Step(4);
  }
  node.SetActive(false);
  // The pulse was partway through; enabling puts it back to scale 1, from where it takes a second
  // up to 2 and a second down.
  node.SetActive(true);
  for (const auto& [wait, scale] : {std::pair{0.0, 1}, {1.0, 2}, {1.0, 1}}) {
    RunFor(wait);
    EXPECT_NEAR(node.rect.scale.x, scale, 0.03);
  }
}

TEST_F(Behaviours, ADelayedEventWaitsItsWholeDelayAfterEachEnabling) {
  int raised = 0;
  node.Add<GenericDelayedEvent>().OnSetActive.Add(listener, [&] { ++raised; });
  RunFor(1.5);
  node.SetActive(false);
  node.SetActive(true);
  // The 1.5 seconds before the switch are forgotten, so they do not add to these 1.9.
  RunFor(1.9);
  EXPECT_EQ(raised, 0);
  RunFor(5);
  // Still one after a long run: the event does not repeat within one enabling.
  EXPECT_EQ(raised, 1);
}

TEST_F(Behaviours, ADelayedEnablingUsesTheTransitionAndSurvivesItsTarget) {
  Node &target = root.AddChild("Target"), &doomed = root.AddChild("Doomed");
  target.SetActive(false);
  const auto& tweened = TweenedObject::AddTo(target, TweenSettings::Fade());
  auto& delay = node.Add<DelayEnable>(1.f);
  delay.Enable(target);
  delay.Enable(doomed);
  // Destroyed while its wait is pending. That wait must come to nothing and leave the target's own
  // wait alone.
  doomed.Destroy();
  RunFor(0.9);
  EXPECT_FALSE(target.IsActive());
  RunFor(0.2);
  // Just past the delay of 1 the target is active but still fading in, so it was shown through its
  // TweenedObject.
  EXPECT_TRUE(target.IsActive() && tweened.IsTransitioning());
}

TEST_F(Behaviours, ABannerShowsOnlyThePartsItIsGiven) {
  const BannerMessage::Widgets widgets{node.Add<TweenController>(), AddNode<Label>(node, "Message", {}),
                                       AddNode<Label>(node, "More", {}), AddNode<Image>(node, "Icon", {})};
  const auto& banner = node.Add<BannerMessage>(widgets);
  banner.SetMessage("Alone");
  // With one argument, both the second text and the icon are switched off.
  EXPECT_FALSE(widgets.subMessage.node().IsActive() || widgets.icon.node().IsActive());
  banner.SetMessage("First", "Second", "shell/logo");
  EXPECT_TRUE(widgets.subMessage.node().IsActive() && widgets.icon.node().IsActive());
  EXPECT_EQ(widgets.message.text + widgets.subMessage.text, "FirstSecond");
}

TEST_F(Behaviours, TheWanderingLineNeverPutsTwoDotsInOnePlace) {
  node.Add<RandomLine>([](Node& parent) -> Graphic& { return AddNode<Image>(parent, "Dot", {}); });
  RunFor(20);
  std::set<std::pair<float, float>> places;
  int red = 0, moved = 0;
  for (const auto& dot : node.children()) {
    // Dots stand on a grid with a spacing of 20, so this gives whole cell numbers.
    const Vec2 cell = dot->rect.position / 20.f;
    places.emplace(cell.x, cell.y);
    red += dot->Get<Image>()->color.g == 0;
    // A dot is named after a cell; a name that no longer fits its place shows that it has moved.
    moved += dot->name != fmt::format("{} x {}", cell.x, cell.y);
  }
  // The set drops duplicates, so two dots in one cell would make it smaller.
  EXPECT_EQ(places.size(), 16u);
  EXPECT_EQ(red, 11);
  // Without any movement the check for shared places would prove nothing.
  EXPECT_GT(moved, 0);
}

}  // namespace
