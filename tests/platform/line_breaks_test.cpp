#include "platform/display/line_breaks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Whether some run holds the piece of the text with a letter on each side of every break inside it.
bool KeptWhole(const std::string& text, std::string_view piece) {
  const size_t at = text.find(piece);
  if (at == std::string::npos) return false;
  for (const std::string_view run : UnbreakableRuns(text)) {
    const size_t begin = run.data() - text.data();
    if (begin <= at && at + piece.size() <= begin + run.size()) return true;
  }
  return false;
}

TEST(LineBreaks, KeepWordsPhrasesAndANumberWithItsWordTogether) {
  struct Case {
    const char *text, *whole;
  };
  for (const Case c : {Case{"このヘッドバンドの登録を解除しますか？", "解除しますか？"},
                       {"画面を指で押し続けると進みます。", "進みます。"},
                       {"このセンサーが見つかりません。", "見つかりません。"},
                       {"一度に覚えたウエハースの注文", "ウエハースの"},
                       {"節約して、お金をためましょう", "ためましょう"},
                       {"保持专注，看看哪些面包要刷蛋液", "蛋液"},
                       {"加料刷蛋液", "蛋液"},
                       {"จากนั้นจะปิดฝาเพิ่มอีกจาน จึงต้องคอยดูต่อไป", "จึงต้องคอยดูต่อไป"},
                       {"ถ้าอย่างนั้นฉันต้องปั่นจักรยานต่อไป", "ต่อไป"},
                       {"脆脆的威化餅", "威化餅"},
                       {"เราจะเริ่มที่สวน ต่อไปที่ตลาด", "ต่อไปที่ตลาด"},
                       {"ขึ้นรถเมล์สาย 75", "สาย 75"},
                       {"Der Laden ist im 9. Stock", "9. Stock"},
                       {"Magazinul este la etajul 9.", "etajul 9."},
                       {"자전거를 타요", "자전거를"}})
    EXPECT_TRUE(KeptWhole(c.text, c.whole)) << c.text << " breaks inside " << c.whole;
}

TEST(LineBreaks, LeaveTheBreaksBetweenPhrasesAndWords) {
  struct Case {
    const char *text, *across;
  };
  for (const Case c : {Case{"このヘッドバンドの登録を解除しますか？", "を解除"},
                       {"このセンサーが見つかりません。ペダルを回して", "。ペダル"},
                       {"保持专注，看看哪些面包要刷蛋液", "，看看"},
                       {"保持专注，看看哪些面包要刷蛋液", "面包要"},
                       {"ถ้าอย่างนั้นฉันต้องปั่นจักรยานต่อไป", "ฉันต้อง"},
                       {"Der Laden ist im 9. Stock", "im 9."},
                       {"Take bus 75, then walk", "75, then"}})
    EXPECT_FALSE(KeptWhole(c.text, c.across)) << c.text << " holds " << c.across << " together";
}

}  // namespace
