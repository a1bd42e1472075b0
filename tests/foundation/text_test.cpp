/*
 * Checks how texts are looked up, filled in and formatted per language, and then checks the
 * shipped tables themselves. The first group builds small tables in memory, hands them to a
 * TextManager under the engine's root and switches language through the settings. The last group
 * reads the real CSV files and compares every language with English: same keys, same marks, no
 * empty cell. Its helpers report each fault with table and key and then go on, so one run lists
 * them all.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>

#include "engine/core/assets.h"
#include "foundation/settings/settings_manager.h"
#include "foundation/text/cross_checker_reference.h"
#include "foundation/text/text_manager.h"
#include "foundation/util/pattern.h"
#include "platform/strings.h"
#include "tests/support/test_engine.h"

namespace {

using enum Language;
using testing::ElementsAre;

// A set with the same rows in every language.
TextTableSet SetOf(std::string name, MessageText kind, const std::string& rows) {
  // The same asset is entered once per language, so a lookup finds its rows whichever language is
  // chosen. The header line is added here, and `rows` holds data only.
  TextTableSet set{.name = std::move(name), .classification = kind};
  set.csvList.assign(LANGUAGES.size(), {"table", "Key,Text\n" + rows});
  return set;
}

TextListObject ListOf(std::vector<TextTableSet> sets) { return {{std::move(sets)}}; }

struct Texts : testing::Test, TestEngine {
  // The new language takes effect only after the edited settings are applied and the engine has
  // stepped, so texts must be read after this returns.
  void Choose(Language language) {
    Step();
    settings.SetLanguage(language);
    settings.ApplyEditedSettings();
    Step(2);
  }

  // Initialised after the TestEngine base, whose root it needs, and before the test body adds its
  // TextManager.
  SettingsManager& settings = root.Add<SettingsManager>();
};

// Keys are trimmed before the search, and under All the first table that has the key wins, so "
// Both " gives "ui". What a miss returns depends on the kind: UI and Custom give an empty text,
// All and Dialogue give the trimmed key. A row whose text is blank also gives its key.
TEST_F(Texts, EachKindSearchesItsOwnTablesAndMissesAreReported) {
  auto& texts = root.Add<TextManager>(ListOf({SetOf("ui", MessageText::UI, "Both,ui\nBlank,  "),
                                              SetOf("game", MessageText::Game, "Both,game\nScore,points")}));
  std::vector<std::string> missed;
  texts.e_OnKeyMissing.Add(listener, [&](const std::string& key) { missed.push_back(key); });
  struct Case {
    const char* key;
    MessageText kind;
    const char* text;
  };
  for (const Case& c : {Case{" Both ", MessageText::All, "ui"},
                        {"Both", MessageText::Game, "game"},
                        {"Score", MessageText::All, "points"},
                        {"Score", MessageText::UI, ""},
                        {"Both", MessageText::Custom, ""},
                        {"Blank", MessageText::UI, "Blank"},
                        {" Title ", MessageText::All, "Title"},
                        {"Line", MessageText::Dialogue, "Line"},
                        {"", MessageText::All, ""}})
    EXPECT_EQ(texts.GetLocalizedText(c.key, c.kind), c.text) << c.key;
  // Neither "Blank", whose row exists, nor the empty key counts as missing.
  EXPECT_THAT(missed, ElementsAre("Score", "Both", "Title", "Line"));
}

TEST_F(Texts, EscapesAndPlaceholdersAreFilledIn) {
  // In a table, asterisks stand for double quotes and a backslash with n for a line break, while
  // the full-width comma and exclamation mark become their ASCII forms. The ideographic full stop
  // stays, except in ZH_TW, where it becomes a half-width one with a space.
  root.Add<TextManager>(ListOf({SetOf("ui", MessageText::UI, "A,\"*x*, y\\nz，好！完。\"\nB,{1} of {0} {2} {")}));
  EXPECT_EQ(Localized("A"), "\"x\", y\nz, 好!完。");
  // The text is filled in one pass: {1} becomes 3 and {0} becomes the literal "{1}", which is not
  // filled again. {2} has no argument and stays, as does the lone brace.
  EXPECT_EQ(Localized("B", "{1}", 3), "3 of {1} {2} {");
  Choose(ZH_TW);
  EXPECT_TRUE(Localized("A").ends_with("完｡ "));
}

TEST_F(Texts, ARepeatedKeyEndsAnAppTableButOnlyCostsAGameTableItsRow) {
  root.Add<TextManager>(
      ListOf({SetOf("one", MessageText::UI, "A,a\nA,again\nB,b"), SetOf("two", MessageText::UI, "C,c")}));
  // Reading of "one" stops at the second A, so B is unknown and comes back as its own key. The
  // next table is still read in full, hence the small c.
  EXPECT_EQ(Localized("A") + Localized("B") + Localized("C"), "aBc");
  EXPECT_EQ(CountLogged("Please fix. one Key:A line: 2"), 1);

  // A second manager passes its tables to the first and removes itself within a step, so the
  // scene's texts are found although its node no longer has the component.
  Node& scene = root.AddChild("Game");
  scene.Add<TextManager>(ListOf({SetOf("game", MessageText::Game, "D,d\nD,again\nE,e")}));
  Step();
  EXPECT_EQ(Localized("D") + Localized("E"), "de");
  EXPECT_EQ(scene.Get<TextManager>(), nullptr);
}

TEST_F(Texts, ADialogueTakesTheColumnOfItsLanguage) {
  auto& texts = root.Add<TextManager>();
  // The row "Short" ends before the CN column. The lookup then falls back to the key and not to
  // the English text.
  texts.dialogueTableList[1] = {"story", "Key,EN,CN\nShort,only English\nHello,Hello there,你好"};
  texts.UpdateDialogueDictionary(CN);
  EXPECT_EQ(texts.GetLocalizedText("Hello", MessageText::Dialogue), "你好");
  EXPECT_EQ(texts.GetLocalizedText("Short", MessageText::Dialogue), "Short");
  // The default search leaves the dialogue out, so the key comes back untranslated.
  EXPECT_EQ(Localized("Hello"), "Hello");
}

TEST_F(Texts, DatesFollowTheLanguage) {
  root.Add<TextManager>();
  struct Case {
    Language language;
    int day, month, year;
    const char* text;
  };
  // A part given as -1 is left out, and without a month the day goes too: 5, -1, 2024 gives
  // "2024". Zeros are not left out but read as the first day, the first month and the year 2000.
  for (const Case& c : {Case{EN, -1, 3, 2024, "Mar 2024"},
                        {EN, -1, 3, -1, "Mar"},
                        {EN, 0, 0, 0, "1 Jan 2000"},
                        {EN, 5, -1, 2024, "2024"},
                        {CN, -1, 3, 2024, "2024年3月"},
                        {JP, 5, 3, 2024, "2024年3月5日"},
                        {KR, 5, 3, -1, "3월5일"},
                        {DE, 5, 3, -1, "5 März"},
                        {DE, 5, 10, 2024, "5 Okt. 2024"}}) {
    Choose(c.language);
    EXPECT_EQ(TextManager::GetLocalizedDate(c.day, c.month, c.year), c.text);
  }
  // The loop's last case left DE chosen. The limit of three letters cuts "März" to "Mär".
  EXPECT_EQ(TextManager::GetLocalizedTrimmedDate(-1, 3, 2024, 3), "Mär 2024");
  // A day of the schedule, in a language that writes the day first and in each that writes the year first.
  for (const auto& [language, text] : {std::pair{DE, "05 März 2024"},
                                       {CN, "2024年3月5日"},
                                       {JP, "2024年3月5日"},
                                       {ZH_TW, "2024年3月5日"},
                                       {KR, "2024년3월5일"}}) {
    Choose(language);
    EXPECT_EQ(TextManager::GetLocalizedDayDate(5, 3, 2024), text);
  }
  Choose(TH);
  // The Thai abbreviation has more than three characters but must stay whole, since a cut would
  // leave half of it.
  EXPECT_EQ(TextManager::GetLocalizedTrimmedDate(-1, 3, 2024, 3), "มี.ค. 2024");
}

TEST_F(Texts, TimesUnitsAndPricesFollowTheLanguage) {
  // No TextManager exists in this test, so these formatters must work without one.
  EXPECT_EQ(TextManager::GetLocalizedTime(9, 5, -1), "09:05");
  EXPECT_EQ(TextManager::GetLocalizedTime(9, 5, 7, TH), "09:05:07น.");
  // Seconds have no format in DE, and the answer is an empty text rather than one in another
  // language's style.
  EXPECT_EQ(TextManager::GetLocalizedTime(9, 5, 7, DE), "");
  // Units differ by case: "M" is the month and "m" the minute.
  EXPECT_EQ(TextManager::GetLocalizedUnit("M", KR) + TextManager::GetLocalizedUnit("m", KR), "달분");
  EXPECT_EQ(TextManager::GetLocalizedUnit("x"), "");
  EXPECT_EQ(TextManager::GetLocalizedPrice(-1.5), "-$1.50");
  EXPECT_EQ(TextManager::GetLocalizedPrice(12, HU), "Ft12.00");
}

TEST_F(Texts, TheLanguageSetNamesEachLanguageInEveryOther) {
  const TextTableSet names = TextTableSet::Load("languages");
  EXPECT_EQ(names.GetLanguageName(JP), "日本語");
  // The key is found in lower case here and in mixed case below, so case does not matter. An
  // unknown name comes back as it is.
  EXPECT_EQ(names.GetSpecificTranslation("language_de", ES), "Alemán");
  EXPECT_EQ(names.GetSpecificTranslation("Klingon", ES), "Klingon");
  EXPECT_THAT(names.GetAllKeyTranslations("Language_DE"), testing::StartsWith("german||德语||"));
}

TEST(CrossChecker, MergesTheListsOfOneSet) {
  CrossCheckerReference reference;
  reference.AddNewKeyList({"hub", {"A", "B"}});
  // The lists of one set are merged, and keys are trimmed before they are compared, so " B " adds
  // nothing.
  reference.AddNewKeyList({"hub", {" B ", "C"}});
  EXPECT_THAT(reference.KeyToCrossCheck.at(0).KeysUsed, ElementsAre("A", "B", "C"));
  EXPECT_FALSE(reference.CheckIfKeyUsed("hub", "D"));
  // A set without any list counts all its keys as used, so that they are not reported as
  // superfluous.
  EXPECT_TRUE(reference.CheckIfKeyUsed("city", "D"));
}

// The placeholders, tokens and tags of a text, in any order.
std::multiset<std::string> MarksOf(const std::string& text) {
  // Whole marks are tried before single brackets: "{0} <b>x</b> #1" gives {0}, <b>, </b> and #1,
  // while a bracket without its partner is kept as a mark by itself and so still differs from the
  // English. The multiset ignores order but keeps count.
  static const Pattern MARK(R"(\{[^}]*\}|<[^>]*>|#\d?|@|[{}<>])");
  // In "Session #{0}" the sign is a word, which other languages put differently.
  const std::vector<std::string> marks = MARK.FindAll(ReplaceAll(text, "#{", "{"));
  return {marks.begin(), marks.end()};
}

using Table = std::map<std::string, std::string>;

// Reads one column keyed by the first cell. A short row is reported and read as empty text instead
// of ending the run, and for a repeated key the first text is kept.
Table ColumnOf(const TextAsset& csv, size_t column, size_t width) {
  Table table;
  for (const CsvRow& row : csv.Rows()) {
    EXPECT_EQ(row.size(), width) << csv.name << ": " << row.at(0);
    const std::string text = column < row.size() ? row[column] : "";
    EXPECT_NE(Trim(text), "") << csv.name << " has no text for " << row.at(0);
    EXPECT_TRUE(table.emplace(row.at(0), text).second) << csv.name << " repeats " << row.at(0);
  }
  return table;
}

// Compares in both directions, so missing and surplus keys are both reported. The last check
// catches a file that is merely a copy of the English one.
void ExpectTranslates(const Table& translation, const Table& english, const std::string& name) {
  for (const auto& [key, text] : english) {
    if (const auto found = translation.find(key); found != translation.end())
      EXPECT_EQ(MarksOf(found->second), MarksOf(text)) << name << ": " << key;
    else
      ADD_FAILURE() << name << " lacks " << key;
  }
  for (const auto& [key, text] : translation) EXPECT_TRUE(english.contains(key)) << name << " adds " << key;
  EXPECT_TRUE(translation != english) << name << " is English";
}

// A language with another script writes a character's name out where the English has its token.
Table WithNameTokens(Table story, const Table& english) {
  // The position in this list is the number in the token: "Raju" at index 1 stands for <npc_1>.
  // Reordering the names would put the wrong tokens in.
  const std::array NAME_KEYS{"Mei", "Raju", "Siti", "Lim"};
  for (size_t i = 0; i < NAME_KEYS.size(); ++i) {
    // The name is copied, because the loop below may rewrite the very entry it comes from.
    const std::string token = fmt::format("<npc_{}>", i), name = story.at(NAME_KEYS[i]);
    for (auto& [key, text] : story)
      if (Contains(english.at(key), token) && !Contains(text, token)) text = ReplaceAll(text, name, token);
  }
  return story;
}

TEST(ShippedTexts, EveryLanguageHasEveryKeyOnceWithTheMarksOfItsEnglish) {
  TestEngine test;
  // A copy, so the games' tables added below do not reach the manager.
  TextListObject all = test.root.Add<TextManager>().TextList;
  EXPECT_THAT(test.log, testing::Not(testing::Contains(testing::HasSubstr("Please fix"))));
  for (const Path& game : ListFolders(AssetPath("texts/game")))
    all.AddNewAsset(TextListObject::OfGame({game.filename()}).csvList.front());

  const TextAsset story = TextAsset::Load("texts/dialogue/story.csv");
  const size_t storyWidth = 1 + LANGUAGES.size();
  const Table englishStory = ColumnOf(story, 1, storyWidth);
  std::string storyHeader = "Key,EN";
  // English is the first language and the measure for the others, so it is skipped. Both the
  // columns of the story and each set's files follow the order of LANGUAGES, which is why one
  // index serves for both.
  for (const LanguageInfo& language : std::span(LANGUAGES).subspan(1)) {
    const size_t index = LanguageIndex(language.id);
    for (const TextTableSet& set : all.csvList)
      ExpectTranslates(ColumnOf(set.csvList.at(index), 1, 2), ColumnOf(set.csvList.front(), 1, 2),
                       fmt::format("{}/{}", set.name, language.code));
    ExpectTranslates(WithNameTokens(ColumnOf(story, 1 + index, storyWidth), englishStory), englishStory,
                     fmt::format("story/{}", language.code));
    storyHeader += fmt::format(",{}", language.code);
  }
  // Columns are picked by position, so the header has to list the languages in exactly that order;
  // otherwise texts would be compared under the wrong language.
  EXPECT_EQ(story.text.substr(0, story.text.find('\n')), storyHeader);
}

TEST(Capitals, FollowTheLanguageBeyondAscii) {
  // The German sharp s becomes two letters, so the result can be longer than the input.
  EXPECT_EQ(ToUpper("Größe, año, tűz, żółć, știi", "de"), "GRÖSSE, AÑO, TŰZ, ŻÓŁĆ, ȘTII");
  // Turkish has two letters i: the dotted one keeps its dot as a capital, and the dotless one
  // becomes the plain I.
  EXPECT_EQ(ToUpper("iyi akşamlar, hayır", "tr"), "İYİ AKŞAMLAR, HAYIR");
}

}  // namespace
