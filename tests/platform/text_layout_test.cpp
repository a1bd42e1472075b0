#include "platform/display/text_layout.h"

#include <gtest/gtest.h>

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

}  // namespace
