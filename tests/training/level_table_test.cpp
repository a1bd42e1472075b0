/*
 * Checks how CSV text becomes a table of rounds by level, and the exact message each kind of bad
 * table gives. GoodLines makes a valid table, Read parses it with ReadRound as the row reader, and
 * the tests either look rounds up or spoil one line and compare the error.
 */
#include "training/session/level_table.h"

#include <gtest/gtest.h>

#include "platform/strings.h"
#include "tests/support/test_engine.h"

namespace {

struct Round {
  int goods;
  float share;
  bool taxed;
};

// Braces evaluate left to right, so of several bad cells the first one read here is reported:
// Goods 2.5 with Share 7 complains of Goods.
Round ReadRound(TableRow& row) {
  const Round round{row.Int("Goods", 1, 20), row.Float("Share", 0, 1), row.Bool("Taxed")};
  row.Require(!round.taxed || round.goods > 1, "one good cannot be taxed");
  return round;
}

// Two rounds a level; the row on line n has n - 1 goods.
std::vector<std::string> GoodLines() {
  std::vector<std::string> lines{"Level,Taxed,Goods,Share"};
  // The spaces around Goods and the mixed case of TRUE and False must be accepted too.
  for (int i = 0; i < 20; ++i) lines.push_back(fmt::format("{},{}, {} ,0.5", i / 2 + 1, i ? "TRUE" : "False", i + 1));
  return lines;
}

Result<LevelTable<Round>> Read(const std::vector<std::string>& lines) {
  return ReadLevelTable(TextTable::Parse("shop.csv", Join(lines, "\r\n") + "\r\n"), 2, ReadRound);
}

TEST(LevelTable, ReadsCellsByColumnNameAndHoldsTheLevelToThoseThereAre) {
  const auto table = Read(GoodLines());
  ASSERT_TRUE(table) << table.error();
  // Level 3 has the rows made with i = 4 and 5, so its second round holds 6 goods.
  EXPECT_EQ(table->At(3, 1).goods, 6);
  EXPECT_EQ(table->At(3, 1).share, 0.5f);
  EXPECT_TRUE(table->At(3, 1).taxed);
  EXPECT_FALSE(table->At(0).taxed);
  // Level 12 is held to 10, whose first row has i = 18; level 0 above is held to 1.
  EXPECT_EQ(table->At(12).goods, 19);
}

TEST(LevelTable, AFailureNamesTheFileAndTheRow) {
  struct Case {
    size_t line;
    const char *text, *error;
  };
  for (const Case& c : {
           Case{4, "2,True,21,0.5", "shop.csv, row 4: Goods is 21, not a whole number from 1 to 20"},
           {4, "2,True,2.5,7", "shop.csv, row 4: Goods is 2.5, not a whole number from 1 to 20"},
           {5, "2,True,3,", "shop.csv, row 5: Share is empty, not a number from 0 to 1"},
           {6, "3,yes,3,1", "shop.csv, row 6: Taxed is yes, not True or False"},
           {7, "3,True,1,1", "shop.csv, row 7: one good cannot be taxed"},
           {8, "4,True,3", "shop.csv, row 8: it has 3 cells for 4 columns"},
           {1, "Level,Taxed,Things,Share", "shop.csv, row 2: there is no column Goods"},
           {21, "", "shop.csv, row 21: the table has 19 rows of values, not 20"},
       }) {
    std::vector<std::string> lines = GoodLines();
    lines[c.line - 1] = c.text;
    EXPECT_EQ(Read(lines).error(), c.error);
  }
  EXPECT_EQ(Read({}).error(), "shop.csv, row 2: the table has no rows");

  // Loading by name needs an engine.
  TestEngine engine;
  EXPECT_EQ(LoadLevelTable("lost", 1, ReadRound).error(), "levels/lost.csv cannot be read");
}

}  // namespace
