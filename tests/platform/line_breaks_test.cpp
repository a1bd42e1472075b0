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

TEST(LineBreaks, KeepWordsPhrasesAndANumberWithItsWordTogetherAndBreakBetweenThem) {
  struct Case {
    const char *text, *piece;
    bool whole;
  };
  for (const Case c : {Case{"このヘッドバンドの登録を解除しますか？", "解除しますか？", true},
                       {"このヘッドバンドの登録を解除しますか？", "を解除", false},
                       {"画面を指で押し続けると進みます。", "進みます。", true},
                       {"このセンサーが見つかりません。ペダルを回して", "見つかりません。", true},
                       {"このセンサーが見つかりません。ペダルを回して", "。ペダル", false},
                       {"一度に覚えたウエハースの注文", "ウエハースの", true},
                       {"節約して、お金をためましょう", "ためましょう", true},
                       {"保持专注，看看哪些面包要刷蛋液", "蛋液", true},
                       {"保持专注，看看哪些面包要刷蛋液", "，看看", false},
                       {"保持专注，看看哪些面包要刷蛋液", "面包要", false},
                       {"加料刷蛋液", "蛋液", true},
                       {"脆脆的威化餅", "威化餅", true},
                       {"จากนั้นจะปิดฝาเพิ่มอีกจาน จึงต้องคอยดูต่อไป", "จึงต้องคอยดูต่อไป", true},
                       {"ถ้าอย่างนั้นฉันต้องปั่นจักรยานต่อไป", "ต่อไป", true},
                       {"ถ้าอย่างนั้นฉันต้องปั่นจักรยานต่อไป", "ฉันต้อง", false},
                       {"ขึ้นรถเมล์สาย 75", "สาย 75", true},
                       {"Der Laden ist im 9. Stock", "9. Stock", true},
                       {"Der Laden ist im 9. Stock", "im 9.", false},
                       {"Magazinul este la etajul 9.", "etajul 9.", true},
                       {"Take bus 75, then walk", "75, then", false},
                       {"자전거를 타요", "자전거를", true},
                       // A run of katakana, a verb's stem with what follows it, and a compound are one word each.
                       {"もう一度ペアリングしてください。", "ペアリング", true},
                       {"保存データの一部を読み込めませんでした", "読み込めません", true},
                       {"保存データの一部を読み込めませんでした", "を読み", false},
                       {"集中して、ボウルに溶き卵をためましょう", "溶き卵", true},
                       {"集中して、ボウルに溶き卵をためましょう", "に溶き", false},
                       {"電車で行きます", "で行き", false},
                       {"Utilizatorul trebuie să aibă cel puțin 18 de ani.", "18 de ani.", true},
                       // A clause ends at a mark, whatever bytes the letters before it are made of.
                       {"오늘 4일 동안", "4일 동안", true},
                       {"오늘 4개 동안", "4개 동안", true},
                       {"오늘 4일 동안", "오늘 4일", false},
                       {"今日は 4， 明日は", "4， 明日は", false},
                       {"共有 4｡ 下次登入", "4｡ 下次", false},
                       {"共有 4｡ 下次登入", "有 4｡", true},
                       // No one character and its full stop make a paragraph's last line, nor stay apart from the
                       // words before them; inside a paragraph they may.
                       {"无法读取的文件仍保留在这台平板上。", "平板上。", true},
                       {"仍保留在这台平板上｡ \n下次", "平板上｡", true},
                       {"这台平板上。下次登录", "平板上。", false},
                       {"请稍等。", "请稍等。", true}})
    EXPECT_EQ(KeptWhole(c.text, c.piece), c.whole)
        << c.text << (c.whole ? " breaks inside " : " holds together ") << c.piece;
}

}  // namespace
