// Small helpers that many screens and records share: date texts, the e-mail check, ages, durations and random splits.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "platform/clock.h"
#include "platform/storage/files.h"

class Node;

namespace SystemHelper {

// An address that holds the internal-domain marker is valid whatever else it holds; an empty marker matches none.
bool IsValidEmail(std::string_view email, std::string_view internalDomainMarker);
void DeleteFile(const Path& filename);

// "yyyy-MM-ddTHH:mm:ssZ", of the value as it stands: callers pass UTC.
std::string DateTimeToString(const DateTime& dateTime);
// That moment in local time; the earliest date-time for a text in any other form.
DateTime StringToDateTime(std::string_view text);
// The UTC moment of a date-time text in any of the common ISO 8601 spellings, as servers and databases write them:
// "2026-12-30T08:15:00Z", "2026-12-30T08:15:00.000Z", "2026-12-30T16:15:00+08:00", "…+0800", "…+08", a "t" or a
// blank for the "T", a "z" for the "Z", seconds left out; without a zone, UTC. Nothing for any other text.
std::optional<DateTime> ReadIsoDateTime(std::string_view text);
// The text of DateTimeToString for the moment of such a text, or the text as it is when it names no moment.
std::string InAppDateTimeForm(std::string_view text);
// "GMT+08:00", "GMT-03:30", "GMT00:00".
std::string GetTimezone();
// Whole years since a birthday written MMYYYY; 1 when there is none to read.
int mmyyyyToAge(std::string_view dob);
// "00:01:15.3".
std::string FormatTimeElapsed(float t, int decimalPlaces);
// "1 hr 5 min", "5 min 3 sec", "3 sec ", in the current language.
std::string FormatTimeFromIntSec(int seconds);
// "1.5 km", "250 m", in the current language.
std::string FormatDistanceIntMeters(int meters);

// A copy of only the stored fields, made by way of the record's JSON.
template <class Record>
Record DeepClone(const Record& record) {
  Record copy;
  static_cast<void>(copy.ParseFromLocalSerializedJSON(record.ConvertToJSON()));
  return copy;
}

void TryChangeParent(Node& child, Node& parent);
float ConvertToPositiveAngle(float angle);
inline float LerpWithoutClamp(float a, float b, float t) { return a + (b - a) * t; }
float GetDistance(float x1, float y1, float x2, float y2);
// Halves go to the even digit.
float RoundTo(float value, int decimals);
// A wide sum, stopped at the ends of an int: totals and sums of what the server sent never overflow.
inline int ClampToInt(std::int64_t sum) {
  return static_cast<int>(
      std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// `count` prices that add up to `sum`.
std::vector<float> GetRandomPrices(int count, float sum, float minRandom, float maxMinRandom, Random& random);
// `n` shares of 1, each with two decimals.
std::vector<float> GetNormalRatio(int n, Random& random);
// The same, each share at most half of what the earlier ones left, and a repeat drawn again.
std::vector<float> GetNormalRatioUnique(int n, Random& random);

template <class List>
void Shuffle(List& list, Random& random) {
  random.Shuffle(list);
}

// That many entries in random order, or all of them when there are fewer.
template <class T>
std::vector<T> PickRandomItems(std::vector<T> list, size_t count, Random& random = Random::Shared()) {
  random.Shuffle(list);
  if (count < list.size()) list.erase(list.begin() + count, list.end());
  return list;
}

}  // namespace SystemHelper

namespace ListExtensions {

template <class List>
void Shuffle(List& list) {
  Random::Shared().Shuffle(list);
}

}  // namespace ListExtensions

namespace FloatExtension {

// Maps a value from one range onto another and holds it inside that one.
float Fit(float value, float from1, float to1, float from2, float to2);

}  // namespace FloatExtension
