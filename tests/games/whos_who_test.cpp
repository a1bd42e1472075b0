/*
 * Checks the game of remembering characters, from its tables and scoring to full plays at its
 * three locations. The fixture opens a level, counts the sounds started, and offers short ways to
 * read the table of characters and to drop or hold a chip. A round goes from focus or a time-out,
 * which brings the characters out, to matching, where chips are dropped on them for points. Tests
 * reach a phase by playing, then act on it through the driver or by calling the game's managers
 * directly.
 */
#include "tests/drive/games/whos_who.h"

#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/settings/settings_manager.h"
#include "platform/strings.h"
#include "tests/drive/screen_faults.h"
#include "tests/support/test_engine.h"

namespace {

using namespace WhosWho;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Chip = WhosWhoDescriptionChoiceProperties;

TEST(WhosWhoTables, RefuseCharactersThatCouldNotBeToldApartOrLeaveNoDecoy) {
  TestEngine engine;
  const std::string good = OrThrow(ReadTextAsset("levels/whos_who_groceries.csv"));
  // Every case damages a good table in one place. The header is row 1, so the character with Id 2
  // stands in row 3, and cutting before Id 10 leaves nine characters that end in row 10.
  const std::pair<std::string, std::string> cases[] = {
      {ReplaceAll(good, "Who_Age;47", "Who_Age;28"), "t, row 3: an earlier character has the same Description3"},
      {ReplaceAll(good, "\n2,", "\n1,"), "t, row 3: an earlier character has the same Id"},
      {ReplaceAll(good, "Who_Hobby_Chess", ""), "t, row 2: Description2 is empty"},
      {good.substr(0, good.find("\n10,")), "t, row 10: the table ends after 9 characters, and needs 10"}};
  for (const auto& [csv, fault] : cases) {
    const auto read = ReadCharacters(TextTable::Parse("t", csv), WhosWhoItemInfo::FID::F1);
    EXPECT_EQ(read ? "accepted" : read.error(), fault);
  }
}

TEST(WhosWhoLevel, ScoresEveryRoundWithTheThirdRowsPointsAndOnlyTheCharactersThatFit) {
  // A row gives the characters, the descriptions for each and the points. Only the last row's 10
  // points count, and with four characters available the third round shrinks from 6 to 4: 2 * 1 *
  // 10 + 4 * 2 * 10 + 4 * 3 * 10 = 220.
  const Level level{{{{2, 1, 99}, {4, 2, 99}, {6, 3, 10}}}};
  EXPECT_EQ(level.FullRoundScore(1, 4), 20);
  EXPECT_EQ(level.MaxPossibleScore(4), 20 + 80 + 120);
  EXPECT_EQ(BehaviourGameScore(55, 220), 25);
  EXPECT_EQ(BehaviourGameScore(250, 220), 100);
  // A maximum of 0 must give 0 and not divide by it.
  EXPECT_EQ(BehaviourGameScore(10, 0), 0);
}

class WhosWhoPlay : public testing::Test {
 protected:
  void Begin(int level, LocationID location = LocationID::F1WW) {
    OpenGame(driver, {location, level});
    // Attached after the game is open and before it starts, so the sounds of the opening banners
    // are counted as well.
    AudioManager::instance->e_OnClipStarted.Add(driver, [this](const AudioClip& clip) { ++heard[clip.name]; });
    StartGame(driver);
  }

  // The member hides the free function of the same name, so the call needs the leading colons.
  void PlayUntilSeen(std::string_view path, Skill skill = Skill::Perfect) { ::PlayUntilSeen(driver, skill, path); }

  static WhosWhoItemProperties& Character(int index) {
    return *WhosWhoGame().itemManager->currentRoundWhosWhoItems.at(index);
  }

  // A letter for each character of the round: hidden, waiting behind its flower, or out.
  static std::string Table() {
    std::string table;
    for (const WhosWhoItemProperties* item : WhosWhoGame().itemManager->currentRoundWhosWhoItems)
      table += !item->node().IsActive() ? '-' : item->Picture().IsActive() ? 'O' : '?';
    return table;
  }

  // What a drop adds to the score.
  int Drop(int character, bool right) {
    const int before = TheGame().gameScore;
    DropOn(driver, Character(character), right);
    return TheGame().gameScore - before;
  }

  // Picks up the chip that fits the character and carries it over that character, but leaves the
  // pointer down. The caller must release, cancel or interrupt it.
  Chip& HoldChipOver(int character) {
    Chip& chip = *ChipFor(Character(character), true);
    driver.Press(chip.node().WorldBox().Center());
    driver.MoveTo(Character(character).Collider().WorldBox().Center());
    EXPECT_TRUE(chip.selected());
    return chip;
  }

  // Declared before the driver so that it is destroyed after it; the listener still writes here
  // while the driver lives.
  std::map<std::string, int> heard;
  Driver driver;
};

TEST_F(WhosWhoPlay, FocusRevealsThreeAtATimeForPointsAndATimeOutForNone) {
  Begin(10);
  PlayUntilSeen("WhosWho_Focus", Skill::Inattentive);
  EXPECT_EQ(Table(), "?----");
  driver.RunFor(15);
  driver.Tap("Pause");
  driver.RunFor(30);
  driver.Tap("Game_Resume");
  // 15 and 4 seconds of play make 19 of the 20 allowed. Had the 30 seconds of pause counted, the
  // time-out would have passed long ago.
  driver.RunFor(4);
  EXPECT_FALSE(driver.Sees("Missed")) << "the pause counted towards the time-out";
  driver.WaitToSee("Missed", 2);
  driver.WaitFor("the second character", [] { return Table() == "O?---"; });
  EXPECT_FALSE(driver.Sees("Missed"));
  PlayUntilSeen("Proceed", Skill::Inattentive);
  // The time-out brings out the whole group without points, and its descriptions sound nine times,
  // three for each character.
  EXPECT_EQ(std::tuple(Table(), TheGame().gameScore, heard["TextShow"]), std::tuple("OOO--", 0, 9));

  PlayUntilSeen("WhosWho_Focus");
  // The first three are put away before the second group, the remaining two, begins.
  EXPECT_EQ(Table(), "---?-");
  PlayUntilSeen("Proceed");
  // Focus earns 10 for the second group. The failure sound is still at one, since the first
  // group's time-out sounded once and not for each character.
  EXPECT_EQ(std::tuple(Table(), TheGame().gameScore, heard["RevealFail"]), std::tuple("---OO", 10, 1));

  PlayUntilChips(driver);
  // Four of the round's five characters come back for the matching, with one chip more than there
  // are characters.
  EXPECT_EQ(Table(), "OOOO");
  EXPECT_EQ(ChipsOnBar().size(), 5);
  EXPECT_FALSE(driver.Sees("Notepad"));
}

TEST_F(WhosWhoPlay, ARevealEarnedJustBeforeTheTimeOutIsNotMissed) {
  Begin(1);
  PlayUntilSeen("WhosWho_Focus", Skill::Inattentive);
  driver.RunFor(19.8);
  // The reveal starts 0.2 seconds before the 20 are up and is still running when they end, so the
  // time-out must notice it.
  WhosWhoGame().focusBehavior->startRevealItemsCoroutine(2, 2);
  driver.RunFor(1);
  EXPECT_EQ(std::pair(heard["RevealSuccess"], heard["RevealFail"]), std::pair(1, 0));
}

TEST_F(WhosWhoPlay, NoCharacterComesTwiceRunningWhileThereAreEnoughOthers) {
  Begin(1);
  WhosWhoItemManager& items = *WhosWhoGame().itemManager;
  std::set<int> last;
  for (const int count : {5, 6, 5, 5, 9, 3}) {
    items.ResetWhosWhoItems();
    items.SpawnItems(count, 1);
    std::set<int> drawn;
    for (const WhosWhoItemProperties* item : items.currentRoundWhosWhoItems) drawn.insert(item->iteminfo->itemID);
    EXPECT_EQ(drawn.size(), count);
    EXPECT_THAT(items.modifiedWhosWhoItemInfoList, testing::Not(IsEmpty())) << "no decoy is left";
    for (const WhosWhoItemInfo* decoy : items.modifiedWhosWhoItemInfoList) EXPECT_FALSE(drawn.contains(decoy->itemID));
    // A repeat is ruled out only while this draw and the last together are fewer than all
    // characters. Otherwise there may be too few new ones, and repeats are accepted.
    if (count + last.size() < items.allWhosWhoItemInfos.size())
      for (const int id : last) EXPECT_FALSE(drawn.contains(id));
    last = drawn;
  }
}

TEST_F(WhosWhoPlay, AnEarlierComboWindowClosesALaterOne) {
  Begin(4);
  PlayUntilChips(driver);
  const double start = driver.clock.Monotonic();
  std::vector<int> points;
  for (const double at : {0.0, 0.6, 1.3}) {
    // Times are measured from the start, not from the last drop, because a drop takes time of its
    // own.
    driver.RunFor(std::max(0.0, start + at - driver.clock.Monotonic()));
    points.push_back(Drop(static_cast<int>(points.size()), true));
  }
  // The second drop comes 0.6 seconds after the first and earns 1 extra. The third comes only 0.7
  // after the second, but the window opened by the first has ended by then and took the second's
  // with it.
  EXPECT_THAT(points, ElementsAre(10, 11, 10));
}

TEST_F(WhosWhoPlay, AWrongDropUsesUpItsChipAndFailsTheLevelThoughItsCharacterIsPutRight) {
  Begin(2);
  PlayUntilChips(driver);
  EXPECT_EQ(Drop(0, false), -5);
  EXPECT_EQ(Drop(0, true), 10);
  driver.RunFor(1);
  // The chip must also survive the attempt: the round began with four, and the wrong and the right
  // drop used two.
  EXPECT_EQ(Drop(0, false), 0) << "a character that has its description takes no other";
  EXPECT_EQ(ChipsOnBar().size(), 2);
  EXPECT_EQ(Drop(1, true), 10);

  // No chip is left to play, although the third character has not been given its description; it
  // gets the cross below.
  EXPECT_THAT(ChipsOnBar(), IsEmpty());
  std::vector<std::string> marks;
  for (int i = 0; i < 3; ++i)
    for (const Label* label : Character(i).LineOf(1).node().GetAllInChildren<Label>())
      if (label->node().IsActive() && label != &Character(i).LineOf(1).text) marks.push_back(label->text);
  EXPECT_THAT(marks, ElementsAre("check", "check", "close"));
  PlayUntilSeen("Banner");
  EXPECT_TRUE(driver.SeesText("Game_RoundEnd"));

  PlayToResults(driver, Skill::Perfect);
  EXPECT_EQ(std::pair(heard["RoundOverFail"], heard["RoundOverPass"]), std::pair(1, 2));
  EXPECT_EQ(heard["BannerSound"], 8) << "the two opening banners come once; then two for each round";
  const Json record = LastUploadedGame(driver);
  EXPECT_EQ(record["isPassed"], false);
  EXPECT_EQ(record["gameScore"], TheGame().gameScore);
  // A wrong drop fails the level but does not rule out a full behaviour score, which depends on
  // points alone and stops at 100.
  EXPECT_EQ(record["behaviourGameScore"], 100);

  driver.Tap("Game_PlayAgain");
  PlayToResults(driver, Skill::Perfect);
  // The failure belongs to the play before and must not carry over.
  EXPECT_EQ(LastUploadedGame(driver)["isPassed"], true);
  EXPECT_THAT(driver.DescribeScreen(), HasSubstr("Groceries"));
}

TEST_F(WhosWhoPlay, AChipGoesBackUnscoredUnlessItIsLetGoOverACharacter) {
  Begin(6);
  PlayUntilChips(driver);
  const std::pair<std::string_view, Action> endings[] = {
      {"cancelled", [&] { driver.Send({InputEvent::Type::PointerCancel}); }},
      {"let go over another chip",
       [&] {
         driver.MoveTo(ChipFor(Character(0), false)->node().WorldBox().Center());
         // Passing over another chip while one is held must not pick up the second.
         EXPECT_EQ(std::ranges::count_if(ChipsOnBar(), &Chip::selected), 1);
         driver.Release();
       }},
      {"paused", [&] {
         // Pauses while the finger is down; the release then happens during the pause and must not
         // count as a drop.
         TheGame().inActivityMenu.ForcePause();
         driver.Release();
         driver.Tap("Game_Resume");
       }}};
  const int score = TheGame().gameScore;
  for (const auto& [name, end] : endings) {
    Chip& chip = HoldChipOver(0);
    end();
    driver.Step();
    // A chip at rest lies at zero in its own parent, so an empty vector means it is back in place.
    EXPECT_EQ(std::tuple(chip.selected(), chip.node().rect.position, ChipsOnBar().size(), TheGame().gameScore),
              std::tuple(false, Vec2(), 5, score))
        << name;
  }

  // A finger that lands above a chip and slides onto it takes it along.
  const Box chip = ChipFor(Character(0), true)->node().WorldBox();
  // Starts 30 percent of the chip's height above its top edge, where the press itself touches no
  // chip.
  driver.Press(chip.At({0.5f, 1.3f}));
  driver.MoveTo(chip.Center());
  driver.MoveTo(Character(0).Collider().WorldBox().Center());
  driver.Release();
  EXPECT_EQ(TheGame().gameScore, score + 10);
}

// A player looks at the bar, then goes for a chip: it must still be where it was seen.
TEST_F(WhosWhoPlay, TheChipsLeftStayInPlaceSoThatAPressTakesTheChipThatWasSeenThere) {
  Begin(6);
  PlayUntilChips(driver);
  std::map<const Chip*, Vec2> seen;
  for (const Chip* chip : ChipsOnBar()) seen[chip] = chip->node().WorldBox().Center();
  for (int character = 0; character < 3; ++character) {
    SCOPED_TRACE(fmt::format("after {} drops", character + 1));
    // Asks just for a gain, since quick drops may add a bonus.
    EXPECT_GT(Drop(character, true), 0);
    driver.RunFor(1);
    for (const Chip* chip : ChipsOnBar()) EXPECT_LT(glm::distance(chip->node().WorldBox().Center(), seen[chip]), 1);
    Chip& next = *ChipFor(Character(character + 1), true);
    // Aims at the place noted before the first drop, not at where the chip is now.
    driver.Press(seen[&next]);
    EXPECT_TRUE(next.selected());
    // Puts the chip back without a drop, so the next turn of the loop can use it for its own
    // character.
    driver.Send({InputEvent::Type::PointerCancel});
    driver.Step();
  }
}

TEST_F(WhosWhoPlay, AGameLeftInAnyPhaseStartsAfresh) {
  Begin(8);
  const auto leaveAndStartAgain = [&] {
    // Works while a chip is held, too; the finger is lifted only after the pause has begun.
    TheGame().inActivityMenu.ForcePause();
    driver.Release();
    driver.Tap("PauseMenu/Game_Menu");
    StartGame(driver);
    driver.RunFor(1);
    EXPECT_TRUE(driver.SeesText("FocusToReveal_F"));
    EXPECT_THAT(WhosWhoGame().itemManager->itemHolder.children(), IsEmpty());
    for (const char* left : {"Chip", "Proceed", "WhosWho_Focus"}) EXPECT_FALSE(driver.Sees(left)) << left;
  };
  for (const char* phase : {"WhosWho_Focus", "SpeechBubble", "Proceed"}) {
    PlayUntilSeen(phase);
    leaveAndStartAgain();
  }
  PlayUntilChips(driver);
  // The last departure is the hardest: a wrong drop has been made and another chip is in the hand.
  // The perfect play that follows passes only if neither is remembered.
  Drop(1, false);
  driver.RunFor(1);
  HoldChipOver(0);
  leaveAndStartAgain();
  PlayToResults(driver, Skill::Perfect);
  EXPECT_TRUE(TheGame().IsPassed());
}

TEST_F(WhosWhoPlay, ChipsThatAllReadAlikeAreLaidOutAgainButNotForEver) {
  Begin(1);
  PlayUntilChips(driver);
  WhosWhoItemManager& items = *WhosWhoGame().itemManager;
  WhosWhoDescriptionChoiceManager& choices = *WhosWhoGame().descriptionChoiceManager;
  auto& decoys = items.modifiedWhosWhoItemInfoList;
  // With one character left there are two chips to compare: its own and one decoy.
  items.ReduceItemtoShow(1);
  const auto layOutDifferently = [&] {
    choices.ResetDescriptionChoices();
    choices.GenerateDescriptionChoices(1);
    return ChipsOnBar().at(0)->text.text != ChipsOnBar().at(1)->text.text;
  };
  // One decoy is the character itself, so about half of the layouts would show the same text
  // twice. Ten different ones in a row mean that such a layout is drawn again.
  decoys = {Character(0).iteminfo, decoys.front()};
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(layOutDifferently());
  // Now the character is its own only decoy and no layout can differ, so the drawing has to give
  // up and return.
  decoys.pop_back();
  EXPECT_FALSE(layOutDifferently());
}

class WhosWhoPlace : public WhosWhoPlay, public testing::WithParamInterface<LocationID> {};

TEST_P(WhosWhoPlace, TheInattentivePlayerReachesTheEndByTimeOuts) {
  Begin(4, GetParam());
  PlayToResults(driver, Skill::Inattentive);
  EXPECT_EQ(std::pair(heard["RevealSuccess"], heard["RevealFail"]), std::pair(0, 6));
  // Time-outs cost points, but the level is still passed if the matching is right.
  EXPECT_EQ(LastUploadedGame(driver)["isPassed"], true);
}

TEST_P(WhosWhoPlace, InEveryLanguageTheDescriptionsDifferAndFitTheChipsAndNotepadsOfTheLargestRound) {
  Begin(MAX_LEVEL, GetParam());
  PlayUntilChips(driver);
  Character(0).ShowResults(MAX_DESCRIPTIONS);
  driver.RunFor(1);
  // The bound is inclusive because the language numbers count from 1.
  for (int language = static_cast<int>(Language::EN); language <= std::ssize(LANGUAGES); ++language) {
    SettingsManager::instance->InitEditedSettings();
    SettingsManager::instance->SetLanguage(language);
    SettingsManager::instance->ApplyEditedSettings();
    std::set<std::pair<int, std::string>> seen;
    for (const WhosWhoItemInfo& info : WhosWhoGame().itemManager->allWhosWhoItemInfos) {
      for (int i = 0; i < MAX_DESCRIPTIONS; ++i) {
        const std::string text = DecodeDescription(info.itemDescriptions[i]);
        // Finds a key that was left untranslated or markup that was not resolved.
        EXPECT_THAT(text, testing::Not(testing::ContainsRegex("Who_|<")));
        // The index is part of the entry: two characters may not share a text in the same place,
        // but the same words may serve in different places.
        EXPECT_TRUE(seen.emplace(i, text).second) << text << " stands twice in language " << language;
        Character(0).LineOf(i + 1).text.text = ChipsOnBar().at(i)->text.text = text;
      }
      // Lays out the new texts before the screen is searched for faults.
      driver.Step();
      EXPECT_THAT(FindScreenFaults(driver), IsEmpty()) << "language " << language;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(All, WhosWhoPlace, testing::Values(LocationID::F1WW, LocationID::F2WW, LocationID::F3WW));

}  // namespace
