/*
 * Provides stateless helpers for checking addresses, reading and writing date texts, wording
 * durations and distances, and splitting a total at random. The date functions share
 * DateTimeToString as the one output form, and the three random splits share SplitUp, which
 * rounds, balances and shuffles the values. Text that cannot be read yields a fallback value or
 * nothing, not an error.
 */
#include "foundation/util/system_helper.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/node.h"
#include "foundation/text/text_manager.h"
#include "foundation/util/pattern.h"
#include "platform/strings.h"

namespace SystemHelper {
namespace {

float Sum(const std::vector<float>& values) { return std::accumulate(values.begin(), values.end(), 0.f); }

// Draws all values but the last with `next`, which sees those so far; the last takes what is left of the total.
template <class Draw>
std::vector<float> SplitUp(float total, int count, Random& random, Draw next) {
  std::vector<float> values;
  // Each value is rounded before it is stored, so the next draw and the remainder work with the
  // amounts really handed out.
  for (int i = 0; i < count - 1; ++i) values.push_back(RoundTo(next(values), 2));
  // For a total of 1 and draws of 0.33 and 0.33, the last value is 0.34. A count of 1 gets the
  // whole total, and a count of 0 leaves the list empty.
  if (count > 0) values.push_back(RoundTo(total - Sum(values), 2));
  // Shuffled last, so that the remainder has no fixed place.
  random.Shuffle(values);
  Log::Info("{} Total: {}", fmt::join(values, " "), Sum(values));
  return values;
}

}  // namespace

bool IsValidEmail(std::string_view email, std::string_view internalDomainMarker) {
  if (!internalDomainMarker.empty() && Contains(email, internalDomainMarker)) return true;
  static const Pattern ADDRESS(R"(^(?!_)\w+(?:[.-]\w+)*(?<!_)@[^\W_]+(?>[.-]?\w*[^\W_])*\.[^\W_]{2,}$)");
  return ADDRESS.Matches(email);
}

void DeleteFile(const Path& filename) {
  // A failed removal is only logged; the caller is not told.
  if (const Status removed = RemoveFile(filename); !removed) Log::Problem("{}", removed.error());
}

std::string DateTimeToString(const DateTime& t) {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

DateTime StringToDateTime(std::string_view text) {
  const std::string trimmed = Trim(text);
  // The length of any formatted date-time, 20 characters, guards the fixed offsets used below.
  if (trimmed.size() != DateTimeToString({}).size()) return {};
  const auto field = [&](size_t at, size_t length) { return ParseInt(trimmed.substr(at, length)).value_or(-1); };
  const DateTime utc{field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2)};
  // Formatting the value again checks what the offsets skip: "2026-12-30 08:15:00Z" has six
  // readable numbers, but comes back with a "T" and is therefore rejected.
  return utc.IsValid() && DateTimeToString(utc) == trimmed ? Time::ToLocal(utc) : DateTime();
}

std::optional<DateTime> ReadIsoDateTime(std::string_view text) {
  const std::string trimmed = Trim(text);
  // Each step below takes its characters off the front of this view, so the order of the calls is
  // the grammar. It points into `trimmed`, which has to outlive it.
  std::string_view rest = trimmed;
  // Exactly `digits` digits, taken from the front.
  const auto number = [&rest](size_t digits) -> std::optional<int> {
    if (rest.size() < digits) return std::nullopt;
    int value = 0;
    for (const char digit : rest.substr(0, digits)) {
      if (digit < '0' || digit > '9') return std::nullopt;
      value = value * 10 + (digit - '0');
    }
    rest.remove_prefix(digits);
    return value;
  };
  const auto take = [&rest](std::string_view letters) {
    if (rest.empty() || !Contains(letters, rest.substr(0, 1))) return false;
    rest.remove_prefix(1);
    return true;
  };

  const auto year = number(4);
  if (!year || !take("-")) return std::nullopt;
  const auto month = number(2);
  if (!month || !take("-")) return std::nullopt;
  const auto day = number(2);
  if (!day || !take("Tt ")) return std::nullopt;
  const auto hour = number(2);
  if (!hour || !take(":")) return std::nullopt;
  const auto minute = number(2);
  if (!minute) return std::nullopt;
  DateTime moment{*year, *month, *day, *hour, *minute};
  if (take(":")) {
    const auto second = number(2);
    if (!second) return std::nullopt;
    moment.second = *second;
    if (take(".,")) {
      // Milliseconds are kept, and the digits beyond them dropped.
      size_t digits = 0;
      // For ".1234" this adds 100, 20 and 3; the scale is then 0, so the 4 adds nothing but is
      // still counted and removed.
      for (int scale = 100; digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9'; ++digits, scale /= 10)
        moment.millisecond += (rest[digits] - '0') * scale;
      if (digits == 0) return std::nullopt;
      rest.remove_prefix(digits);
    }
  }
  // Checked before the zone shift, so the date and time must be valid as written.
  if (!moment.IsValid()) return std::nullopt;

  int offsetMinutes = 0;
  if (!take("Zz") && !rest.empty()) {
    // Read before take removes it, since it is needed again for the direction of the offset.
    const char sign = rest.front();
    if (!take("+-")) return std::nullopt;
    const auto hours = number(2);
    if (!hours || *hours > 23) return std::nullopt;
    int minutes = 0;
    // "+08" may end here. Once anything follows the hours, two minute digits are required, with or
    // without a colon.
    if (!rest.empty()) {
      if (rest.starts_with(':')) rest.remove_prefix(1);
      const auto more = number(2);
      if (!more || *more > 59) return std::nullopt;
      minutes = *more;
    }
    offsetMinutes = (sign == '-' ? -1 : 1) * (*hours * 60 + minutes);
  }
  // Leftover characters, such as those after a "Z", make the whole text invalid.
  if (!rest.empty()) return std::nullopt;
  // Local time is ahead of UTC for a positive offset, so the offset is subtracted: 16:15 with
  // +08:00 is 480 minutes, which gives 08:15.
  return offsetMinutes == 0 ? moment : moment.AddSeconds(-60.0 * offsetMinutes);
}

std::string InAppDateTimeForm(std::string_view text) {
  const auto moment = ReadIsoDateTime(text);
  return moment ? DateTimeToString(*moment) : std::string(text);
}

std::string GetTimezone() {
  const int minutes = Time::ZoneOffset() / 60;
  // The sign comes from the total minutes, because the hour part alone would lose it: -30 minutes
  // has 0 hours but must read "GMT-00:30".
  const char* sign = minutes > 0 ? "+" : minutes < 0 ? "-" : "";
  return fmt::format("GMT{}{:02}:{:02}", sign, std::abs(minutes) / 60, std::abs(minutes) % 60);
}

int mmyyyyToAge(std::string_view dob) {
  if (dob.size() < 6) return 1;
  const auto month = ParseInt(dob.substr(0, 2)), year = ParseInt(dob.substr(2, 4));
  if (!month || !year) return 1;
  const DateTime now = Time::LocalNow();
  // The day is unknown, so the birthday counts from the first of its month: "061990" gives 35 in
  // May 2026 and 36 in June.
  return now.year - *year - (now.month < *month ? 1 : 0);
}

std::string FormatTimeElapsed(float t, int decimalPlaces) {
  const int unitsPerSecond = static_cast<int>(std::pow(10, decimalPlaces));
  const int units = static_cast<int>(std::nearbyint(std::fmod(t, 1.f) * unitsPerSecond));
  // Rounding the fraction can fill a whole second, which is carried over: 59.96 with one decimal
  // gives 10 units, so 60 seconds and "00:01:00.0".
  const int seconds = static_cast<int>(t) + units / unitsPerSecond;
  return fmt::format("{:02}:{:02}:{:02}.{}", seconds / 3600, seconds % 3600 / 60, seconds % 60, units % unitsPerSecond);
}

std::string FormatTimeFromIntSec(int seconds) {
  const int total = std::max(0, seconds), hours = total / 3600, minutes = total / 60 % 60;
  const std::string minutesText = fmt::format("{} {}", minutes, Localized("Dashboard_min"));
  // From one hour up the seconds are dropped, so 3903 reads as 1 hour 5 minutes. Negative input
  // counts as 0.
  if (hours > 0) return fmt::format("{} {} {}", hours, Localized("Dashboard_hr"), minutesText);
  const std::string secondsText = fmt::format("{} {}", total % 60, Localized("Dashboard_sec"));
  return minutes == 0 ? secondsText + " " : minutesText + " " + secondsText;
}

std::string FormatDistanceIntMeters(int meters) {
  if (meters >= 1000) return fmt::format("{} {}", meters / 1000.f, Localized("Dashboard_km"));
  return fmt::format("{} {}", std::max(0, meters), Localized("Dashboard_m"));
}

void TryChangeParent(Node& child, Node& parent) {
  // A child already in place returns here and keeps its scale; only a real move resets it.
  if (child.parent() == &parent) return;
  child.SetParentKeepingPlace(parent);
  child.rect.scale = {1, 1};
}

// Turns -90 into 270 and 360 into 0. The single added turn covers angles from -360 up.
float ConvertToPositiveAngle(float angle) { return std::fmod(angle + 360, 360.f); }

float GetDistance(float x1, float y1, float x2, float y2) { return std::hypot(x2 - x1, y2 - y1); }

float RoundTo(float value, int decimals) {
  const double factor = std::pow(10, decimals);
  return static_cast<float>(std::nearbyint(value * factor) / factor);
}

std::vector<float> GetRandomPrices(int count, float sum, float minRandom, float maxMinRandom, Random& random) {
  return SplitUp(sum, count, random, [&](const std::vector<float>& earlier) {
    const float least = random.Between(minRandom, maxMinRandom);
    return random.Between(least, std::max(least, Sum(earlier) - sum + 1));
  });
}

std::vector<float> GetNormalRatio(int n, Random& random) {
  constexpr float SMALLEST_SHARE = 0.01f;
  return SplitUp(1, n, random, [&](const std::vector<float>& earlier) {
    // With n = 3 the first draw is at least 0.5, is capped at 1/3 and rounds to 0.33. The second
    // goes the same way, and 0.34 remains.
    const float drawn = random.Between((1 - Sum(earlier)) / 2, 1);
    return drawn < SMALLEST_SHARE ? SMALLEST_SHARE : std::min(drawn, 1.f / n);
  });
}

std::vector<float> GetNormalRatioUnique(int n, Random& random) {
  // Once nothing is left to share out, every draw is a repeat.
  constexpr int MAX_DRAWS = 32;
  return SplitUp(1, n, random, [&](const std::vector<float>& earlier) {
    // With 0.4 already given out, half of the rest is 0.3, and the draw lies between that and 0.
    const float half = (1 - Sum(earlier)) / 2;
    float drawn = 0;
    for (int draw = 0; draw < MAX_DRAWS; ++draw) {
      drawn = random.Between(std::min(half, 1.f), std::min(half, 0.f));
      if (std::ranges::find(earlier, drawn) == earlier.end()) break;
    }
    return drawn;
  });
}

}  // namespace SystemHelper

float FloatExtension::Fit(float value, float from1, float to1, float from2, float to2) {
  // A source range without width would divide by zero below.
  if (from1 == to1) return from2;
  const float mapped = (value - from1) / (to1 - from1) * (to2 - from2) + from2;
  // The target range may run backwards, while clamp needs its lower bound first: 2.5 from 0..10
  // onto 1..0 gives 0.75.
  return std::clamp(mapped, std::min(from2, to2), std::max(from2, to2));
}
