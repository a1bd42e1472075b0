/*
 * Checks the hub's text and graph rules without running the app: durations, figures with units,
 * bar and line heights, dialogue tokens, the choice of the opening dialogue and the parsing of
 * line tables. Tests that look up localized text use a fixture that puts a TextManager into a test
 * engine, and the rest call the functions directly. The last test joins the steps of the story: it
 * reads each shipped dialogue, looks up its texts, fills the tokens and parses the markup.
 */
#include <gmock/gmock.h>

#include "foundation/text/text_manager.h"
#include "platform/display/markup.h"
#include "platform/strings.h"
#include "tests/support/test_engine.h"
#include "training/hub/dashboard/figure_text.h"
#include "training/hub/dashboard/graph_scale.h"
#include "training/hub/story/dialogue_manager.h"
#include "training/hub/story/dynamic_words.h"
#include "training/session/duration_text.h"

namespace {

using testing::ElementsAre;
using Values = std::vector<float>;

struct HubTexts : testing::Test, TestEngine {
  // The engine is a base class and so is built before this member, which can therefore add itself
  // to the engine's root. Each test gets a fresh pair.
  TextManager& texts = root.Add<TextManager>();
};

TEST_F(HubTexts, DurationsReadAsMinutesAndSeconds) {
  struct Case {
    int seconds;
    bool abbreviation, spaces;
    const char* text;
  };
  // The short units appear only when minutes and seconds are both shown: 75 gives "1 min 15 sec",
  // but 120 stays "2 minutes". A part that is zero is dropped, except that 0 as a whole reads "0
  // seconds", with its space even when spaces are off.
  for (const Case& c : {Case{75, true, true, "1 min 15 sec"},
                        {75, true, false, "1 min 15 sec"},
                        {120, true, true, "2 minutes"},
                        {60, true, false, "1minute"},
                        {61, false, true, "1 minute 1 second"},
                        {122, false, false, "2minutes 2seconds"},
                        {0, false, false, "0 seconds"},
                        {59, true, false, "59seconds"}})
    EXPECT_EQ(FormatTime(c.seconds, c.abbreviation, c.spaces), c.text);
}

TEST_F(HubTexts, FiguresCarryTheirUnitsInSmallType) {
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds; once there are hours the seconds are left
  // out.
  EXPECT_EQ(DASHBOARD_FIGURES.FormatTimeFromIntSec(3725), "1<size=20> hr </size>2<size=20> min </size>");
  EXPECT_EQ(PHYSICAL_FIGURES.FormatTimeFromIntSec(125), "2<size=18> min </size>5<size=18> sec </size>");
  EXPECT_EQ(DASHBOARD_FIGURES.FormatTimeFromIntSec(-4), "0<size=20> sec </size>");
  EXPECT_EQ(DASHBOARD_FIGURES.FormatDistance(999), "999<size=20> m </size>");
  // Kilometres start at exactly 1000 m and are rounded to one decimal, so 1950 m reads 2.0.
  EXPECT_EQ(DASHBOARD_FIGURES.FormatDistance(1000), "1.0<size=20> km  </size>");
  EXPECT_EQ(PHYSICAL_FIGURES.FormatDistance(12345), "12.3<size=18> km  </size>");
  EXPECT_EQ(PHYSICAL_FIGURES.FormatDistance(1950), "2.0<size=18> km  </size>");
  EXPECT_EQ(DASHBOARD_FIGURES.FormatRate(70, "Dashboard_bpm"), "70<size=20> bpm</size>");
}

TEST(Graphs, BarsSpanTheirRangeAndAreMarkedFromTheFirstThatRises) {
  const Values rides{0, 0, 3, 0, 6};
  // The range runs from 0 to 6, so 3 stands at 0.5. The flag turns true at the first bar above
  // zero and stays true, which is why the later 0 is marked and the first two are not.
  EXPECT_THAT(ScaleBars(rides, RangeOf(rides)), ElementsAre(BarShape{0, false}, BarShape{0, false}, BarShape{0.5, true},
                                                            BarShape{0, true}, BarShape{1, true}));
  const Values flat{70.2, 70.9};
  EXPECT_THAT(ScaleBars(flat, RangeOf(flat)), ElementsAre(BarShape{1, true}, BarShape{1, true}));
  // A value has to reach 1 to count as data.
  EXPECT_FALSE(HasData(Values{0, 0.9}));
  EXPECT_TRUE(HasData(Values{0, 1}));
}

TEST(Graphs, LinesFillTheHeightUnlessTheyAreFlat) {
  const auto heights = [](const Values& values) {
    return ScaleLine(LinePoints(values), LineRange(LinePoints(values)));
  };
  // The lowest value goes to 0 and the highest to 10: 30 between 20 and 60 gives (30 - 20) / 40 *
  // 10 = 2.5. A single value gets a zero point before it. Values as close as 30.2 and 30.7 are
  // measured from zero instead, giving 30.2 / 30.7 * 10 = 9.84.
  EXPECT_THAT(heights({20, 60, 30}), ElementsAre(0, 10, 2.5));
  EXPECT_THAT(heights({45}), ElementsAre(0, 10));
  EXPECT_THAT(heights({30.2, 30.7}), ElementsAre(testing::FloatNear(9.84, 0.01), 10));
  EXPECT_THAT(heights({0, 0}), ElementsAre(0, 0));
  // With an empty range the points keep their own values.
  EXPECT_THAT(ScaleLine(LinePoints(Values{4}), {}), ElementsAre(0, 4));
}

TEST(DynamicWords, FillsEachKindOfToken) {
  const DialogueInfo dialogue{.characterNames = {"Ann", "Bo", "Cy"}};
  // The birth year is the last four digits of "051990". Arithmetic around it is worked out, 2030 -
  // 1990 = 40, but a division by zero stays as text. The number in an npc token is an index into
  // the names: 9 is past the end and takes the last name, while 0 is left unfilled.
  for (const auto& [text, filled] : std::vector<std::pair<std::string, std::string>>{
           {"<user>, <user>!", "Mei, Mei!"},
           {"2030-<user-birth-year>", "40"},
           {"<user> was born in <user-birth-year>.", "Mei was born in 1990."},
           {"1/(<user-birth-year>-1990)", "1/(1990-1990)"},
           {"<npc_1> and <npc_1>, not <npc_0>", "Bo and Bo, not <npc_0>"},
           {"<npc_9>", "Cy"},
           {"It is <user-answer0>.", "It is _____________."},
           {"<npc_x> <user-answer", "<npc_x> <user-answer"}})
    EXPECT_EQ((DynamicWords{dialogue, "Mei", "051990"}.Fill(text)), filled);
  EXPECT_EQ((DynamicWords{dialogue, "Mei", ""}.Fill("<user-birth-year>+4")), "?+4");
}

TEST(DynamicWords, ANameIsOnlyEverShown) {
  const DialogueInfo dialogue{.characterNames = {"Ann"}};
  // The name looks like a product, yet neither it nor the sum it stands in is calculated.
  EXPECT_EQ((DynamicWords{dialogue, "2*3", "051990"}.Fill("<user>+<user-birth-year>")), "2*3+1990");
  const std::string name = "<b><npc_0><user-answer0><user-birth-year>";
  const Markup shown = Markup::Parse(DynamicWords{dialogue, name, "051990"}.Fill("<user>"));
  EXPECT_TRUE(shown.spans.empty());
  // Taking out the invisible word joiners must give back the name exactly, tags and tokens
  // included.
  EXPECT_EQ(ReplaceAll(shown.text, "\u2060", ""), name);
}

TEST(Story, RepeatsItsPairsWithoutTheIntroduction) {
  std::vector<int> indices;
  // The 12 dialogues form pairs that open at even indices. After the first round pair 0 is passed
  // over and the other five repeat: 6 finished sessions lead to index 2, 12 to index 4 and 24 to
  // index 8.
  for (const int finished : {0, 1, 2, 5, 6, 12, 24}) indices.push_back(OpeningDialogueIndex(finished, 12));
  EXPECT_THAT(indices, ElementsAre(0, 2, 4, 10, 2, 4, 8));
}

TEST(Story, ABrokenLineTableIsRefusedByRow) {
  DialogueInfo dialogue{.dialogueLinesCsv = "a.csv", .characterSprites = {"cook"}};
  // Rows are counted from 1 with the heading included. The heading is empty here, so "1,Bye" is
  // row 3.
  EXPECT_EQ(dialogue.ParseLines("\n0,Hello\n1,Bye").error(), "a.csv, row 3: there is no character 1");
  EXPECT_EQ(dialogue.ParseLines("\n-1,Ask,Yes,No").error(), "a.csv, row 2: a question needs 3 answers");
  EXPECT_EQ(dialogue.ParseLines("\n0").error(), "a.csv, row 2: the line has no key");
  // Empty answer columns do not turn a line into a question.
  ASSERT_TRUE(dialogue.ParseLines("\n0,Hello,,,"));
  EXPECT_FALSE(dialogue.GetDialogueLine(0).IsQuestion());
}

TEST_F(HubTexts, EveryShippedLineHasItsTextAndEveryQuestionItsBlank) {
  for (DialogueInfo& dialogue : ShippedStory()) {
    const Status read = dialogue.ReadDialogueLinesFromCsv();
    ASSERT_TRUE(read) << read.error();
    const auto shown = [&](const std::string& key) {
      const std::string text = texts.GetLocalizedText(key, MessageText::Dialogue);
      const std::string plain = Markup::Parse(DynamicWords{dialogue, "Mei", "051950"}.Fill(text)).text;
      // A lookup that gives back the key itself means the text is absent, and a "<" that survives
      // filling and parsing means a token or tag was not understood.
      EXPECT_TRUE(text != key && !Contains(plain, "<")) << key;
      return plain;
    };
    for (const DialogueLine& line : dialogue.dialogueLines) {
      EXPECT_EQ(Contains(shown(line.dialogueMessageKey), DynamicWords::BLANK), line.IsQuestion());
      // Called only for the checks made inside it.
      for (const std::string& answer : line.answerChoicesMessageKeys) shown(answer);
    }
  }
}

}  // namespace
