/*
 * Converts between calendar fields and Unix seconds with the chrono calendar, and reads the
 * machine's clocks and time zone. Adding days goes through Unix seconds and back.
 */
#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace chrono = std::chrono;

namespace {

constexpr double SECONDS_PER_DAY = 24 * 60 * 60;

chrono::year_month_day CalendarDay(const DateTime& time) { return chrono::year(time.year) / time.month / time.day; }

template <class ClockType>
double SecondsOn() {
  return chrono::duration<double>(ClockType::now().time_since_epoch()).count();
}

}  // namespace

DateTime DateTime::FromUnix(double unixSeconds) {
  // Rounding to whole milliseconds comes before the split into fields, so a carry reaches them
  // all: 1.9996 becomes second 2, millisecond 0.
  const chrono::sys_time<chrono::milliseconds> moment(chrono::milliseconds(std::llround(unixSeconds * 1000)));
  // Floor rounds down before 1970 as well, which keeps the time of day from going negative: -0.5
  // is 23:59:59.500 on 31 December 1969.
  const auto midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss time(moment - midnight);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count()),
          static_cast<int>(time.subseconds().count())};
}

double DateTime::ToUnix() const {
  const auto days = chrono::sys_days(CalendarDay(*this)).time_since_epoch().count();
  // 01:00 on 2 January 1970 is 1 day and 1 hour: 86400 + 3600 = 90000.
  return days * SECONDS_PER_DAY + hour * 3600 + minute * 60 + second + millisecond / 1000.0;
}

bool DateTime::IsValid() const {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  // The calendar check catches what the plain ranges let through, such as 30 February.
  return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && CalendarDay(*this).ok() &&
         within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

DateTime DateTime::AddDays(int days) const { return AddSeconds(days * SECONDS_PER_DAY); }

double SystemClock::Monotonic() const { return SecondsOn<chrono::steady_clock>(); }

double SystemClock::UnixTime() const { return SecondsOn<chrono::system_clock>(); }

int SystemClock::ZoneOffset(double unixTime) const {
  const auto moment = static_cast<std::time_t>(unixTime);
  std::tm local{};
  // A moment that localtime_r cannot convert counts as UTC.
  return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}
