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

}  // namespace
