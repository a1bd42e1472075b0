#include "platform/display/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

TEST(TextLayout, KoreanBreaksBetweenWordsAndInsideOneOnlyWhenAllowedTo) {
  using enum TextLayout::Overflow;
  const TextLayout::Style style{.richText = true};
  const std::string word = "<b>자전거</b>를";
  const Vec2 wordSize = TextLayout(word, style, INFINITY).Size();
  const auto lines = [&](const std::string& text, float widthInWords, TextLayout::Overflow overflow) {
    return std::lround(TextLayout(text, style, widthInWords * wordSize.x, overflow).Size().y / wordSize.y);
  };

  // Two lines would do, if the middle word were cut in half.
  EXPECT_EQ(lines(word + " " + word + " " + word, 1.8f, WrapWords), 3);
  EXPECT_EQ(lines(word, 0.6f, WrapWords), 1);
  EXPECT_EQ(lines(word, 0.6f, BreakWords), 2);
}

// A text that types itself out keeps one layout, and its lines show from the top, the current one up to the caret.
TEST(TextLayout, TheFirstCharactersStandInTheLinesBeforeAndInTheStartOfTheLastOne) {
  const TextLayout::Style style;
  const float oneWord = TextLayout("cadence", style, INFINITY).Size().x;
  const TextLayout text("cadence cadence", style, oneWord * 1.5f);
  const Vec2 size = text.Size();
  ASSERT_GT(size.y, 1.5f * TextLayout("cadence", style, INFINITY).Size().y);  // two lines

  EXPECT_TRUE(text.PartsBefore(0).empty());
  const auto firstWord = text.PartsBefore(7);
  ASSERT_EQ(firstWord.size(), 1u);
  EXPECT_LT(firstWord[0].max.y, size.y * 0.6f);
  EXPECT_NEAR(firstWord[0].max.x, oneWord, 1);

  const auto intoSecond = text.PartsBefore(11);  // "cadence cad"
  ASSERT_EQ(intoSecond.size(), 2u);
  EXPECT_GT(intoSecond[0].max.x, 0);
  EXPECT_LT(intoSecond[0].max.x, oneWord * 0.8f);
  EXPECT_NEAR(intoSecond[0].min.y, firstWord[0].max.y, 1);
  EXPECT_NEAR(intoSecond[1].max.y, firstWord[0].max.y, 1);

  const auto all = text.PartsBefore(15);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_GE(all[0].max.y, size.y - 1);
  EXPECT_GT(all[0].max.x, size.x);
}

TEST(TextLayout, ALineTooLongForOneTextureIsDrawnWholeInPieces) {
  const TextLayout line(std::string(900, 'W'), {}, INFINITY);
  const std::vector<TextLayout::Raster> pieces = line.Render(1, {1, 1, 1, 1});
  ASSERT_GT(pieces.size(), 1u);
  float right = 0;
  for (const TextLayout::Raster& piece : pieces) {
    EXPECT_TRUE(std::ranges::any_of(piece.bitmap.pixels, [](const Bitmap::Pixel& pixel) { return pixel.a > 0; }))
        << "a piece at " << piece.offset.x << " is blank";
    right = std::max(right, piece.offset.x + static_cast<float>(piece.bitmap.size.x));
  }
  EXPECT_GE(right, line.Size().x);
}

// A name may hold an emoji. It has a glyph, and is drawn in its own colours, so the text is not tinted whole.
TEST(TextLayout, AnEmojiIsDrawnInItsOwnColours) {
  for (const char* text : {"Mei 🌸", "Mei ☺️"}) {
    const TextLayout name(text, {}, INFINITY);
    EXPECT_FALSE(name.HasMissingGlyphs()) << text;
    EXPECT_TRUE(name.HasColors()) << text;
    const auto coloured = [](const Bitmap::Pixel& pixel) { return pixel.r != pixel.g || pixel.g != pixel.b; };
    EXPECT_TRUE(std::ranges::any_of(name.Render(2, {1, 1, 1, 1}).at(0).bitmap.pixels, coloured)) << text;
  }
  EXPECT_FALSE(TextLayout("Mei ☺", {}, INFINITY).HasColors());
}

}  // namespace
