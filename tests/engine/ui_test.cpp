/*
 * Drives the interface through the same queue of input events a user would fill, and checks
 * layout, text fitting, widgets and tweens. The fixture posts an event and steps the engine, so
 * that each event is handled in a frame of its own. Layout also happens in a step, which is why
 * tests step after building or changing widgets and before they read boxes or aim taps. Callbacks
 * record what happened in local variables, compared at the end.
 */
#include <gmock/gmock.h>

#include "engine/ui/input.h"
#include "engine/ui/screen.h"
#include "foundation/kit/kit.h"
#include "platform/display/markup.h"
#include "tests/support/test_engine.h"

namespace {

using enum InputEvent::Type;
using testing::ElementsAre;

class Ui : public testing::Test, public TestEngine {
 protected:
  void Send(InputEvent event) {
    engine.input->Post(std::move(event));
    Step();
  }
  void Tap(Vec2 pixel) {
    Send({PointerDown, pixel});
    Send({PointerUp, pixel});
  }
  // Aims at the middle of the widget's box, so the widget must have been laid out by an earlier
  // step.
  void Tap(const Component& widget) { Tap(widget.node().WorldBox().Center()); }
  void Press(Key key, bool control = false) { Send({.type = KeyDown, .key = key, .control = control}); }
  void Type(std::string text) { Send({.type = Text, .text = std::move(text)}); }

  Node& stage = kit::Stage(root);
};

TEST_F(Ui, ACanvasKeepsItsDesignInViewInAWindowOfAnyShape) {
  // The smaller of the two ratios to 1280 by 800 wins: 1024 / 1280 = 0.8 against 0.96, and 1080 /
  // 800 = 1.35 against 1.875.
  for (const auto& [window, scale] : {std::pair{Vec2(1024, 768), 0.8f}, {{2400, 1080}, 1.35f}, {{1280, 800}, 1}}) {
    engine.screen->size = window;
    Step();
    EXPECT_NEAR(glm::distance(stage.WorldBox().Size(), Canvas::MENU_SIZE * scale), 0, 0.01);
    EXPECT_NEAR(glm::distance(stage.WorldBox().Center(), window / 2.f), 0, 0.01);
  }
}

TEST_F(Ui, ARowSharesWhatIsLeftAndNarrowsItsWidestTextWhenItIsTooFull) {
  Node& row = kit::Row(stage, {.gap = 10, .padding = 20}, Rect::Sized(500, 0));
  Node& fixed = row.AddChild("Fixed", Rect::Sized(100, 30));
  Node& one = row.AddChild("One", Rect::Grow(1));
  Node& three = row.AddChild("Three", Rect::Grow(3));
  Step();
  // Padding takes 40, two gaps 20 and the fixed child 100, so 340 of the 500 are left and split 1
  // to 3 into 85 and 255. The height is 30 plus 40 of padding.
  EXPECT_THAT((std::array{fixed.Size().x, one.Size().x, three.Size().x, row.Size().y}), ElementsAre(100, 85, 255, 70));

  // Inactive children give up their space, so the labels share the row with the fixed child alone.
  one.SetActive(false);
  three.SetActive(false);
  Label& brief = kit::Plain(row, "Hi");
  Label& wordy = kit::Plain(row, "A sentence that is far too long to stand on one line of this row");
  Step();
  // The short label keeps its natural size; the long one alone gives way and ends at the row's
  // padding.
  EXPECT_EQ(brief.Natural().Size(), brief.TextSize());
  EXPECT_NEAR(wordy.node().WorldBox().max.x, row.WorldBox().max.x - 20, 0.01);
  // The 40 is the padding above and below. The rest exceeds two lines of body text, so the row
  // grew with the wrapped label.
  EXPECT_GT(row.Size().y, 40 + 2 * theme::BODY_SIZE);
  EXPECT_FALSE(wordy.IsCutOff());
}

TEST_F(Ui, AGridFillsFromItsCornerAndCanCentreItsLastRow) {
  Node& grid = kit::Grid(stage, {.cell = {100, 50}, .gap = {10, 10}, .alignsLastRow = true}, Rect::Sized(320, 0));
  for (int i = 0; i < 4; ++i) grid.AddChild("Cell");
  Step();
  std::vector<Vec2> centres;
  for (const auto& cell : grid.children()) centres.push_back(cell->slot->Center());
  // Three cells and two gaps fill the 320 exactly. Columns lie 110 apart and rows 60, with y
  // pointing up, and the fourth cell sits alone in the middle of its row.
  EXPECT_THAT(centres, ElementsAre(Vec2(-110, 30), Vec2(0, 30), Vec2(110, 30), Vec2(0, -30)));
}

TEST_F(Ui, ALabelShrinksToFitAndSaysSoWhenItCannot) {
  struct Case {
    const char* text;
    bool cutOff;
  };
  for (const Case c : {Case{"Short", false}, {"Geschwindigkeit", false}, {"Geschwindigkeitsbegrenzungsschild", true}}) {
    Label& label = kit::Plain(stage, c.text, {.rect = Rect::Sized(170, 36)});
    Step();
    EXPECT_EQ(label.IsCutOff(), c.cutOff) << c.text;
    // Even a label that is cut off stays within its 170, give or take a unit for rounding.
    EXPECT_LE(label.TextSize().x, 171) << c.text;
  }
}

TEST_F(Ui, AButtonsWordsShrinkOntoOneLineBeforeTheyWrap) {
  // Each shares a row with another, as in a question's popup.
  const auto words = [&](const char* text) -> Label& {
    Node& row = kit::Row(stage, {.gap = theme::GAP, .stretch = true}, Rect::Sized(520, 0));
    kit::SecondaryButton(row, "No", {.rect = Rect::Grow()});
    Label& label = *kit::PrimaryButton(row, text, {.rect = Rect::Grow()}).node().GetInChildren<Label>();
    label.text = text;
    return label;
  };
  // A single line at the button's own text size and weight, as the height to measure the others
  // against.
  const Label& line = kit::Plain(stage, "Erneut", {.size = words("x").size, .bold = true});
  // Two lines would fit the button's height; a little smaller, one line fits its width.
  const Label& shrunk = words("Erneut versuchen");
  // Too long for one line at the smallest size, so it wraps.
  const Label& wrapped = words("Erneut versuchen, wenn es Ihnen gerade recht ist");
  Step();
  EXPECT_LE(shrunk.TextSize().y, line.TextSize().y) << "it wrapped";
  EXPECT_GT(wrapped.TextSize().y, line.TextSize().y);
  for (const Label* label : {&shrunk, &wrapped}) {
    EXPECT_FALSE(label->IsCutOff()) << label->text;
    // Two equal buttons share 520, so each has less than 260 before its own margins.
    EXPECT_LE(label->TextSize().x, 250) << label->text;
  }
}

TEST_F(Ui, TagsAreReadOnlyInRichTextAndNeverInWhatWasEscaped) {
  const std::string text = "<b>a</b> < b <link=\"https://example.com\">here</link>";
  Label& plain = kit::Plain(stage, text);
  Label& rich = kit::Plain(stage, text, {.rich = true});
  Step();
  // The text is plain ASCII, so its bytes and its characters are equal in number.
  EXPECT_EQ(plain.CharacterCount(), std::ssize(text));
  // The lone "<" before a space opens no tag and stays in the text.
  EXPECT_EQ(Markup::Parse(text).text, "a < b here");
  EXPECT_TRUE(Markup::Parse(Markup::Escape(text)).spans.empty());
  // The link covers the last four of ten characters, so a point at 0.9 of the width hits it and
  // one at 0.1 does not.
  EXPECT_EQ(rich.LinkAt(rich.node().WorldBox().At({0.9f, 0.5f})).value().address, "https://example.com");
  EXPECT_FALSE(rich.LinkAt(rich.node().WorldBox().At({0.1f, 0.5f})));
}

TEST_F(Ui, AButtonAnswersOnlyAWholeTapThatReachesIt) {
  int clicks = 0;
  Button& button = kit::PrimaryButton(stage, "Go").OnClick([&] { ++clicks; });
  Step();
  const Vec2 centre = button.node().WorldBox().Center();
  Tap(centre);
  EXPECT_EQ(clicks, 1);

  // Each ending breaks the press, so the release that follows over the button must not count as a
  // click.
  for (const InputEvent& ending : {InputEvent{PointerUp, {5, 5}}, {PointerCancel}, {FocusLost}}) {
    Send({PointerDown, centre});
    Send(ending);
    Send({PointerUp, centre});
  }
  auto& group = stage.Add<OpacityGroup>();
  group.interactable = false;
  Tap(centre);
  // Switched back on so that the veil is the one thing left that can stop the next tap.
  group.interactable = true;
  kit::Veil(kit::Layer(root, "Front", theme::layer::POPUP), "Veil");
  // Lays the veil out over the button before the tap is sent.
  Step();
  Tap(centre);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button.IsPressed());
}

TEST_F(Ui, DraggingAListScrollsItInsteadOfTappingAndItsMaskHidesTheRest) {
  ScrollView& view = kit::Scroll(stage, Rect::Sized(400, 200));
  std::vector<int> tapped;
  std::vector<Button*> items;
  // The callback copies i, since the loop's variable is gone by the time of a tap.
  for (int i = 0; i < 10; ++i)
    items.push_back(&kit::PrimaryButton(view.content(), "Item").OnClick([&, i] { tapped.push_back(i); }));
  Step();
  Tap(*items[3]);
  const Vec2 start = items[1]->node().WorldBox().Center();
  Send({PointerDown, start});
  Send({PointerMove, start + Vec2(0, 150)});
  Send({PointerUp, start + Vec2(0, 150)});
  // Ends any glide left over from the drag, so that the list is still when the next tap is aimed.
  view.StopMoving();
  Step();
  EXPECT_GE(view.Offset(), 150);
  // The third item has moved up out of the view with the list. The tap goes to its new place,
  // where the mask keeps it from answering.
  Tap(*items[3]);
  EXPECT_THAT(tapped, ElementsAre(3));
}

TEST_F(Ui, ADragEndsInADropOrIsCancelledWhenItsPieceIsSwitchedOff) {
  auto& piece = AddNode<PointerArea>(stage, "Piece", Rect::Sized(100, 100), true);
  std::string heard;
  piece.e_OnDragEnd.Add(listener, [&] { heard += "drop "; });
  piece.e_OnDragCancelled.Add(listener, [&] { heard += "cancel "; });
  piece.e_OnTap.Add(listener, [&] { heard += "tap "; });
  // Both passes make the same drag of 30 pixels. In the second the piece is switched off before
  // the release, which then brings neither a drop nor a tap.
  for (const bool switchedOff : {false, true}) {
    Step();
    Send({PointerDown, {640, 400}});
    Send({PointerMove, {670, 400}});
    piece.interactable = !switchedOff;
    Send({PointerUp, {670, 400}});
  }
  EXPECT_EQ(heard, "drop cancel ");
}

TEST_F(Ui, AFormIsFilledInFromTheKeyboardWhichThenTakesNoShortcuts) {
  Node& card = kit::Card(stage, {.width = 500});
  InputField& name = kit::Input(card, {.hint = "Name"});
  InputField& password = kit::PasswordInput(card, {.hint = "Password"});
  std::string submitted;
  password.OnSubmit(listener, [&](const std::string& text) { submitted = text; });
  Step();
  Press(Key::Tab);
  // Text still being composed is a preview; it leaves nothing behind in the field's text.
  Send({.type = Composition, .text = "mei"});
  // The line break does not enter the field. Backspace then removes the x, and Left steps over one
  // whole character of several bytes, so the dot lands between the two.
  Type("美玲x\n");
  Press(Key::Backspace);
  Press(Key::Left);
  Type("·");
  Press(Key('l'));
  // The focused field has taken the key, so a shortcut polling for it sees nothing.
  EXPECT_FALSE(Input::KeyWentDown(Key('l')));
  // Enter in the first field moves on to the password, where "wrong" is typed, selected as a whole
  // and replaced.
  Press(Key::Enter);
  Type("wrong");
  Press(Key('a'), true);
  Type("right");
  Press(Key::Enter);
  EXPECT_EQ(name.Text(), "美·玲");
  EXPECT_EQ(submitted, "right");
  // One dot for each of the five letters in "right".
  EXPECT_EQ(password.textLabel().text, "•••••");
}

TEST_F(Ui, AFieldTakesNoTypingWhileADialogCoversIt) {
  InputField& name = kit::Input(stage, {.hint = "Name"});
  Node& dialog = kit::Dialog(stage, "Message").root;
  Step();
  Tap(name);
  // The field keeps its focus beneath the dialog: the space is dropped, and "na" arrives without
  // another tap.
  for (const auto& [covered, text] : {std::pair{false, "An"}, {true, " "}, {false, "na"}}) {
    dialog.SetActive(covered);
    Step();
    Type(text);
  }
  EXPECT_EQ(name.Text(), "Anna");
}

TEST_F(Ui, ADropdownsListIsInFrontOfWhatFollowsItAndASliderFollowsTheFinger) {
  Node& column = kit::Card(stage, {.width = 500});
  Dropdown& dropdown = kit::Dropdown(column, "Choice");
  dropdown.options = {"a", "b", "c"};
  Slider& slider = kit::Slider(column, "Amount");
  slider.maxValue = 10;
  slider.step = 1;
  Step();
  Tap(dropdown);
  Tap(dropdown.node().Find("b")->WorldBox().Center());
  EXPECT_EQ(dropdown.Value(), 1);
  EXPECT_FALSE(dropdown.IsOpen());
  // The open list lies over the slider, and choosing from it must not reach through.
  EXPECT_EQ(slider.Value(), 0);
  Tap(slider);
  // A tap in the middle of a range from 0 to 10 gives 5.
  EXPECT_EQ(slider.Value(), 5);
}

TEST(Easing, EveryKindRunsFromItsStartToItsEndWithoutAJump) {
  for (int kind = static_cast<int>(TweenEase::Linear); kind <= static_cast<int>(TweenEase::Punch); ++kind) {
    const auto ease = static_cast<TweenEase>(kind);
    EXPECT_NEAR(Ease(ease, 0), 0, 0.001) << kind;
    // Neighbouring samples 1/2000 apart may differ by 0.04 at most, which leaves room for steep
    // curves but not for a jump.
    for (int i = 0; i < 2000; ++i)
      ASSERT_NEAR(Ease(ease, i / 2000.f), Ease(ease, (i + 1) / 2000.f), 0.04) << kind << " at " << i;
  }
  // By hand: 1 - 0.5² = 0.75, 0.5³ = 0.125 and 8 × 0.25⁴ = 0.03125.
  EXPECT_THAT(
      (std::array{Ease(TweenEase::OutQuad, 0.5f), Ease(TweenEase::InCubic, 0.5f), Ease(TweenEase::InOutQuart, 0.25f)}),
      ElementsAre(0.75f, 0.125f, 0.03125f));
}

TEST_F(Ui, ATweenKeepsToItsClockAndEndsSilentlyWithItsNodeOrOwner) {
  int completed = 0;
  Node& piece = stage.AddChild("Piece");
  Tween::Move(piece, {100, 0}, 1).SetDelay(1).SetClock(TimeBase::Play).OnComplete(listener, [&] { ++completed; });
  // Set during the delay. The tween reads its start when it begins to move, so 0.6 of the way from
  // 50 to 100 is 80; from 0 it would have been 60.
  piece.rect.position = {50, 0};
  RunFor(1.6);
  root.scene().playing = false;
  RunFor(5);
  EXPECT_NEAR(piece.rect.position.x, 80, 1.5);
  root.scene().playing = true;
  RunFor(1);
  EXPECT_EQ(piece.rect.position.x, 100);

  // The listener is a temporary that dies with this statement, so the tween still runs but reports
  // to no one.
  Tween::Scale(piece, {2, 2}, 0.1f).OnComplete(Object(), [&] { ++completed; });
  RunFor(0.2);
  Tween::Fade(piece, 0, 1).OnComplete(listener, [&] { ++completed; });
  piece.Destroy();
  RunFor(2);
  EXPECT_EQ(completed, 1);
}

}  // namespace
