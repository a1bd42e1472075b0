/*
 * Resizes a simulated window and checks how layout components react: width classes, insets, bars
 * around a fixed shape, rescaling, and texts with their backgrounds. Components read the window or
 * their neighbours while frames are stepped, so each test changes something, steps and then
 * measures the rectangles. The fixture offers a canvas with one panel of known size, from which
 * the expected numbers follow. Some components wait for a text to settle and need two or three
 * frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/screen.h"
#include "foundation/layout/placement.h"
#include "foundation/layout/screen_layout_ui.h"
#include "foundation/layout/screen_shape.h"
#include "foundation/layout/text_fitting.h"
#include "foundation/text/text_manager.h"
#include "tests/support/test_engine.h"

namespace {

using enum ScreenWidthLayout;

struct ScreenLayout : testing::Test, TestEngine {
  void Resize(Vec2 size) {
    Screen::Current().size = size;
    Step();
  }

  Canvas& canvas = AddNode<Canvas>(root, "Canvas", {});
  Node& panel = canvas.node().AddChild("Panel", Rect::Sized(320, 100));
};

TEST_F(ScreenLayout, EachBoundaryBelongsToTheWiderClassAndATinyWindowKeepsItsOwn) {
  auto& manager = root.Add<ScreenLayoutManager>();
  int classChanges = 0, heightChanges = 0, sizeChanges = 0;
  manager.e_OnChangeScreenWidth.Add(listener, [&] { ++classChanges; });
  manager.e_OnUpdateHeight.Add(listener, [&] { ++heightChanges; });
  manager.e_OnUpdateWindowSize.Add(listener, [&] { ++sizeChanges; });
  // The class changes at 800, 1280 and 1600, while 799 gives Medium without an announcement. The
  // height changes once, to 600, and the size six times; the extra step with an unchanged window
  // announces nothing.
  for (const auto& [width, widthClass] :
       {std::pair{799, Medium}, {800, Small}, {1279, Small}, {1280, Medium}, {1599, Medium}, {1600, Large}}) {
    Resize({width, 600});
    EXPECT_EQ(manager.GetScreenWidth(), widthClass) << width;
  }
  Step();
  EXPECT_EQ(std::tie(classChanges, heightChanges, sizeChanges), std::tuple(3, 1, 6));
}

TEST_F(ScreenLayout, OnlyAStretchedRectangleTakesTheInsetsOfItsClass) {
  root.Add<ScreenLayoutManager>();
  // The second entry is stretched between its anchors, so its insets come off the width: 1280 - 30
  // - 50 = 1200. The first, used at 1000, has a fixed width of 200 and ignores its left inset.
  panel.Add<ScreenLayoutUI>(ScreenLayoutUI::RectSettings{
      {{.size = {200, 50}, .left = 9},
       {.size = {0, 50}, .anchorMin = {0, 0}, .anchorMax = {1, 0}, .left = 30, .right = 50}}});
  Step();
  EXPECT_EQ(panel.Size(), Vec2(1200, 50));
  Resize({1000, 800});
  EXPECT_EQ(panel.Size(), Vec2(200, 50));
}

TEST_F(ScreenLayout, AFixedShapeIsCentredBetweenBars) {
  canvas.node().Add<FixedAspectRatio>();
  // The fixed shape is 1.6 to 1. At 2400 by 1080 it is 1728 wide, which leaves 0.14 of the width
  // on each side. At 2048 by 1536 it is 1280 high and leaves 0.0833 above and below; 1920 by 1200
  // fits exactly.
  for (const auto& [window, corner] :
       {std::pair<Vec2, Vec2>{{2400, 1080}, {0.14, 0}}, {{2048, 1536}, {0, 0.0833}}, {{1920, 1200}, {0, 0}}}) {
    Resize(window);
    EXPECT_LT(glm::distance(canvas.viewport.min, corner), 0.001) << window.x;
    EXPECT_LT(glm::distance(canvas.viewport.max, 1.f - corner), 0.001) << window.x;
  }
}

TEST_F(ScreenLayout, TheWindowsShapeHidesRescalesAndPlaces) {
  struct Case {
    Vec2 window;
    bool shown;
    float width, x;
  };
  // The ratios are 1.6, 1.78 and 2.22. The node is hidden from the second on, but halved and moved
  // only at the third, where the "and" entry applies and not the "ios" entry of the same ratio.
  for (const Case& c :
       {Case{{1920, 1200}, true, 100, 0}, {{1920, 1080}, false, 100, 0}, {{2400, 1080}, false, 50, 2}}) {
    Resize(c.window);
    // A new node for each window, so that no size or position from the last case carries over.
    Node& node = panel.AddChild("Node", Rect::Sized(100, 100));
    node.Add<RescaleOnMobile>(0.5f);
    node.Add<PlatformDependentUI>(std::vector<LayoutSetup>{{"ios", 2.2222f, {1, 0}}, {"and", 2.2222f, {2, 0}}});
    node.Add<HideOnNarrowScreens>();
    Step();
    EXPECT_EQ(std::tuple(node.IsActive(), node.rect.size.x, node.rect.position.x), std::tie(c.shown, c.width, c.x));
  }
}

TEST_F(ScreenLayout, EdgesAreSetFromATextOrFromANeighbour) {
  Node& body = panel.AddChild("Body", Rect::Fill());
  auto& modifier = body.Add<UIRectModifier>();
  // The order is left, right, top, bottom. A text with too few numbers or an unreadable one must
  // change nothing, not even the edges it could supply.
  for (const char* insets : {"1,2,3,4.5", "9,9,9", "9,9,9,x"}) modifier.SetRect(insets);
  EXPECT_EQ(body.rect.OffsetMin(), Vec2(1, 4.5));
  EXPECT_EQ(body.rect.OffsetMax(), Vec2(-2, -3));

  panel.AddChild("Old footer", Rect::Sized(10, 99)).SetActive(false);
  panel.AddChild("The Footer", Rect::Sized(10, 40));
  // The name is matched in part and without regard to case. The inactive footer is passed over
  // although it comes first, so the lower edge follows the height of 40 and not 99.
  body.Add<BottomRectMimic>("FOOTER");
  EXPECT_EQ(body.rect.OffsetMin(), Vec2(1, -40));
}

TEST_F(ScreenLayout, ALongTextTakesItsSizeFromThePanelEveryTime) {
  auto& label = AddNode<Label>(panel, "Label", {});
  label.node().Add<DynamicTextSize>(&panel);
  // Up to 12 letters the label keeps 26, from 13 on it takes 32. Going back and forth shows that
  // the size is computed afresh and does not build on the last one.
  for (const auto& [length, size] : {std::pair{12, 26}, {13, 32}, {3, 26}, {13, 32}}) {
    label.text.assign(length, 'a');
    Step(2);
    EXPECT_EQ(label.size, size) << length;
    EXPECT_TRUE(label.IsEnabled());
  }
}

TEST_F(ScreenLayout, ABackgroundGrowsWithItsTextAndALineBreaksAfterItsMarker) {
  root.Add<TextManager>();
  auto& label = AddNode<Label>(panel, "Label", {});
  auto& text = label.node().Add<LocalizedTextUI>("Hi, you, there");
  label.node().Add<AddLineBreakAfter>(",");
  auto& background = panel.Add<FollowChildSize>(text);
  background.offsetX = background.setOrigSizeAsMin = true;
  Step(3);
  // Only the first marker gets a break, and the blank after it stays at the start of the new line.
  EXPECT_EQ(label.text, "Hi,\n you, there");
  // The short text would need less room, but the original size is the minimum.
  EXPECT_EQ(panel.rect.size, Vec2(320, 100));

  text.UpdateKey("A text that is a good deal wider than its panel");
  Step(3);
  EXPECT_EQ(panel.rect.size.x, label.node().Size().x + 60);
  // The left edge stays at -160, half of the original 320, so the added width goes to the right
  // only. The new text has no comma, which logs the missing marker once.
  EXPECT_FLOAT_EQ(panel.LocalBox().min.x + panel.rect.position.x, -160);
  EXPECT_EQ(CountLogged("target not found"), 1);
}

}  // namespace
