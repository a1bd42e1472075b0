// The engine's view of time: the length of this frame, the time since launch, and the calendar.
#pragma once

#include <cstdint>

#include "platform/clock.h"

// The clock that a wait or a tween runs on. `Play` is scaled time that stands still while the scene is not `playing`.
enum class TimeBase { Scaled, Real, Play };

class Time {
 public:
  static constexpr Seconds FIXED_STEP = 0.02f;
  // A longer frame (a stall, a debugger) counts as this long, so that nothing jumps.
  static constexpr Seconds MAX_FRAME = 1 / 3.f;
  // Frame times are floats, so a whole number of them can fall this far short of the duration they add up to.
  static constexpr double TOLERANCE = 1e-5;

  // The scaled length of this frame; inside a fixed step, `FIXED_STEP`.
  static Seconds Delta();
  static Seconds RealDelta();
  // Scaled and unscaled seconds since launch, as of the start of this frame.
  static double Now();
  static double RealNow();
  static uint64_t FrameCount();

  static float Scale();
  static void SetScale(float scale);

  static DateTime UtcNow();
  static DateTime LocalNow() { return ToLocal(UtcNow()); }
  static DateTime ToLocal(const DateTime& utc);
  // Seconds by which the local zone is ahead of UTC now.
  static int ZoneOffset();
};
