/*
 * Checks which table cells describe a level of each game. Tables whose cells spell out their own
 * position are written into a temporary asset folder, so an expected value shows directly the row
 * and column that were read. Task is given no folder, so the engine made with that folder must be
 * alive.
 */
#include "training/session/task.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "standins/android/simulated_android.h"
#include "tests/support/temp_folder.h"

namespace {

// Each cell names its own row and column: "12.5".
void WriteTable(const Path& file, int rows) {
  std::string csv = "a,b,c,d,e,f";
  for (int row = 0; row < rows; ++row) csv += fmt::format("\n{0}.0,{0}.1,{0}.2,{0}.3,{0}.4,{0}.5", row);
  ASSERT_TRUE(WriteFileAtomically(file, csv));
}

TEST(Task, DescribesALevelByCellsOfItsFirstRow) {
  const TempFolder folder;
  SteppedClock clock;
  standins::SimulatedAndroid android;
  const Engine engine({clock, android, folder.path(), folder.path()});
  for (const char* game : {"dimsum", "shopping_list"})
    WriteTable(folder.path() / "levels" / (std::string(game) + ".csv"), 10);
  for (const char* game : {"budget", "garden", "whos_who"})
    WriteTable(folder.path() / "levels" / (std::string(game) + ".csv"), 27);

  struct Case {
    LocationID place;
    int level;
    std::vector<std::string> values;
  };
  using enum LocationID;
  // Tables of 10 rows have one row a level: level 4 reads row 3, and level 12 is held to the last,
  // row 9. Those of 27 have three: level 5 starts at row (5 - 1) * 3 = 12. Level 10 would start at
  // row 27, past the end, and gives dashes.
  for (const Case& c : {Case{A2SR, 4, {"3.3", "3.1"}},
                        {B1SL, 12, {"9.1"}},
                        {D3SS, 3, {"60", "6.2"}},
                        {E1FG, 5, {"12.5"}},
                        {F2WW, 2, {"3.1", "3.2"}},
                        {F2WW, 10, {"--", "--"}}})
    EXPECT_EQ(Task(c.place).GetSignificantValues(c.level), c.values) << LocationName(c.place);
}

}  // namespace
