/*
 * Steps a 64-bit state, scrambles it into random bits and derives bounded integers and fractions
 * from them.
 */
#include "engine/core/random.h"

#include "engine/core/engine.h"

Random& Random::Shared() { return Engine::Current().random; }

// SplitMix64.
uint64_t Random::NextBits() {
  uint64_t bits = state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int Random::Next(int count) { return count > 0 ? static_cast<int>(NextBits() % static_cast<uint64_t>(count)) : 0; }

float Random::Value() {
  constexpr int MANTISSA_BITS = 24;
  // Only 24 bits are kept, which a float holds exactly, so the result cannot round up to 1.
  return static_cast<float>(NextBits() >> (64 - MANTISSA_BITS)) / (1 << MANTISSA_BITS);
}
