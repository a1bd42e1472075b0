// Where time comes from: the machine's clock, or a stepped one under which a run repeats exactly.
#pragma once

#include <compare>
#include <cstdint>

using Seconds = float;

// A calendar date and time of day, in no zone of its own. The default is the earliest there is.
struct DateTime {
  int year = 1, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, millisecond = 0;

  // `unixSeconds` counts from the start of 1970.
  static DateTime FromUnix(double unixSeconds);
  double ToUnix() const;

  bool IsValid() const;
  // The midnight that began this day.
  DateTime Date() const { return {year, month, day}; }
  DateTime AddSeconds(double seconds) const { return FromUnix(ToUnix() + seconds); }
  DateTime AddDays(int days) const;

  auto operator<=>(const DateTime&) const = default;
};

class Clock {
 public:
  virtual ~Clock() = default;

  // Seconds from some fixed moment; never goes back.
  virtual double Monotonic() const = 0;
  virtual double UnixTime() const = 0;
  // Seconds by which the local zone is ahead of UTC at that moment.
  virtual int ZoneOffset(double unixTime) const = 0;
};

class SystemClock final : public Clock {
 public:
  double Monotonic() const override;
  double UnixTime() const override;
  int ZoneOffset(double unixTime) const override;
};

// Stands still until it is advanced.
class SteppedClock final : public Clock {
 public:
  static constexpr DateTime DEFAULT_START{2026, 3, 18, 2, 0, 0};

  void Advance(double seconds) { elapsed += seconds; }
  void SetUtc(const DateTime& utc) { unixAtZero = utc.ToUnix() - elapsed; }

  double Monotonic() const override { return elapsed; }
  double UnixTime() const override { return unixAtZero + elapsed; }
  int ZoneOffset(double) const override { return zoneOffset; }

  int zoneOffset = 0;

 private:
  double elapsed = 0;
  double unixAtZero = DEFAULT_START.ToUnix();
};
