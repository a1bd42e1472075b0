/*
 * Reads sine and cosine from one table of 360 entries, built on first use; Cos is Sin read a
 * quarter turn further on.
 */
#include "foundation/util/math_c.h"

#include <array>
#include <cmath>
#include <numbers>

namespace MathC {
namespace {

constexpr int TABLE_SIZE = 360;
constexpr float ENTRIES_PER_RADIAN = TABLE_SIZE / (2 * std::numbers::pi_v<float>);

float LookUpSine(float rr, int entriesAhead) {
  static const auto SINES = [] {
    std::array<float, TABLE_SIZE> sines;
    for (int i = 0; i < TABLE_SIZE; ++i) sines[i] = std::sin(i / ENTRIES_PER_RADIAN);
    return sines;
  }();
  const int entry = static_cast<int>(std::fmod(rr * ENTRIES_PER_RADIAN, TABLE_SIZE));
  // fmod keeps the sign, so -1 radian gives entry -57; adding TABLE_SIZE makes it 303, a valid
  // index.
  return SINES[(entry + entriesAhead + TABLE_SIZE) % TABLE_SIZE];
}

}  // namespace

float Sin(float rr) { return LookUpSine(rr, 0); }

float Cos(float rr) { return LookUpSine(rr, TABLE_SIZE / 4); }

}  // namespace MathC
