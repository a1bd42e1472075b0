// A seedable generator that gives the same numbers on every machine. Rules take one by reference; the app's own is
// `Random::Shared()`.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

class Random {
 public:
  explicit Random(uint64_t seed) : state(seed) {}

  // The running engine's generator.
  static Random& Shared();

  uint64_t NextBits();
  // From 0 up to but not including `count`; 0 when `count` is not positive.
  int Next(int count);
  // From `min` up to but not including `end`; `min` when there is nothing between them.
  int Range(int min, int end) { return min + Next(end - min); }
  // From 0 up to but not including 1.
  float Value();
  // Between two bounds, given in either order.
  float Between(float a, float b) { return a + (b - a) * Value(); }
  bool Chance(float probability) { return Value() < probability; }

  // The list must not be empty.
  template <class List>
  decltype(auto) Pick(List&& list) {
    return list[Next(static_cast<int>(std::size(list)))];
  }

  template <class List>
  void Shuffle(List& list) {
    for (int n = static_cast<int>(std::size(list)); n > 1; --n)
      std::iter_swap(std::begin(list) + Next(n), std::begin(list) + (n - 1));
  }

 private:
  uint64_t state;
};
