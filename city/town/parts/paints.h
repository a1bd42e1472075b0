// The colours that the whole town shares.
#pragma once

#include <array>

#include "platform/geometry.h"

namespace town::paint {

inline constexpr Color PLASTER = Color::Hex(0xFFFAF0), CREAM = Color::Hex(0xFBEBC8), STONE = Color::Hex(0xD9D2C4);
inline constexpr Color WOOD = Color::Hex(0xA8703F), DARK_WOOD = Color::Hex(0x6B4630), STRAW = Color::Hex(0xE8BC72);
inline constexpr Color IRON = Color::Hex(0x36424F), STEEL = Color::Hex(0xAAB5C0);
// GLASS and GLINT work as a pair: window panes run from the first at the bottom to a mix of both
// at the top. LAMPLIGHT serves street lamps and lit shop windows alike.
inline constexpr Color GLASS = Color::Hex(0x41647C), GLINT = Color::Hex(0x8FBFD6), LAMPLIGHT = Color::Hex(0xFFE9AE);
inline constexpr Color TERRACOTTA = Color::Hex(0xD2683F), SLATE = Color::Hex(0x55789A), JADE = Color::Hex(0x2F9474);

inline constexpr Color RED = Color::Hex(0xDD4433), ORANGE = Color::Hex(0xF58B2E), GOLD = Color::Hex(0xF6B93B);
inline constexpr Color YELLOW = Color::Hex(0xFFD95A), GREEN = Color::Hex(0x3E9E5E), TEAL = Color::Hex(0x14848F);
inline constexpr Color BLUE = Color::Hex(0x3F8FD0), NAVY = Color::Hex(0x2C5A96), PURPLE = Color::Hex(0x9467C4);
inline constexpr Color PINK = Color::Hex(0xF78FB5), ROSE = Color::Hex(0xE5557C), MINT = Color::Hex(0x8FDAB0);
// Sites pick from this list with random numbers seeded by their place, so adding, removing or
// moving a colour can repaint things all over the town.
inline constexpr std::array BRIGHT = {RED, ORANGE, GOLD, GREEN, TEAL, BLUE, ROSE};
// PLASTER supplies the near-white petals; a bush in bloom draws one colour for all its flowers.
inline constexpr std::array BLOSSOM = {ROSE, PINK, YELLOW, ORANGE, PURPLE, PLASTER};

inline constexpr Color GRASS = Color::Hex(0x8FC767), LEAF = Color::Hex(0x5BAB55), DARK_LEAF = Color::Hex(0x3F9152);
inline constexpr Color BARK = Color::Hex(0x8A6446), SOIL = Color::Hex(0x7C5A40), SAND = Color::Hex(0xF0DFB6);
inline constexpr Color WATER = Color::Hex(0x45B4CC);

}  // namespace town::paint
