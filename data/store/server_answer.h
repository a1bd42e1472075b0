// Reads the values of a server's answer. The server is loose about types, so a value counts by its
// text, without double quotes and surrounding blanks: 12 and "12" are the same number.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/store/stored_fields.h"

// A server's number beyond this holds no value that a record can: a total of a billion seconds is thirty years. So a
// float takes it, and a sum of two stays within an int.
constexpr double MAX_SERVER_NUMBER = 1e9;

// The numbers that a field can hold by what it means. Beyond them a number reads as unreadable.
struct Bounds {
  double least;
  double most;
};
inline constexpr Bounds ANY_NUMBER{-MAX_SERVER_NUMBER, MAX_SERVER_NUMBER};
// A count, a sum, a time in seconds, a distance or a rate, none of which is ever below zero.
inline constexpr Bounds AMOUNT{0, MAX_SERVER_NUMBER};
inline constexpr Bounds PERCENT{0, 100};
// What a body can give, averaged over a game or a ride: beats and pedal turns a minute, and the blood's oxygen as a
// share. Zero is a reading that no sensor gave.
inline constexpr Bounds HEART_RATE{0, 300};
inline constexpr Bounds CADENCE{0, 300};
inline constexpr Bounds SPO2 = PERCENT;
// The same thirty years in milliseconds. A float takes it too.
inline constexpr Bounds MILLISECONDS{0, 1000 * MAX_SERVER_NUMBER};

std::optional<int> ParseWholePart(std::string_view text, Bounds bounds = ANY_NUMBER);  // "62.9" gives 62
std::optional<double> ParseNumber(std::string_view text, Bounds bounds = ANY_NUMBER);
std::optional<bool> ParseBoolWord(std::string_view text);  // true or false, in any case

// A view of one JSON object. The plain getters give nothing for a value that is missing, null or
// unreadable; the `Required` ones throw RecordFormatError instead.
class ServerAnswer {
 public:
  explicit ServerAnswer(const Json& object);
  explicit ServerAnswer(Json&&) = delete;

  std::optional<std::string> Text(const char* key) const;
  std::optional<int> Integer(const char* key) const;
  std::optional<int> WholePart(const char* key, Bounds bounds = ANY_NUMBER) const;
  std::optional<double> Number(const char* key, Bounds bounds = ANY_NUMBER) const;
  std::optional<bool> Bool(const char* key) const;
  // The entries of a list, whether it came as [1,2] or as "[1,2]".
  std::vector<std::string> Entries(const char* key) const;

  std::string RequiredText(const char* key) const;  // null reads as empty
  std::string RequiredId(const char* key) const;    // a number or a text, and not empty
  int RequiredInteger(const char* key) const;
  int RequiredWholePart(const char* key, Bounds bounds = ANY_NUMBER) const;
  double RequiredNumber(const char* key, Bounds bounds = ANY_NUMBER) const;
  bool RequiredBool(const char* key) const;
  const Json& RequiredArray(const char* key) const;

 private:
  const Json& object;
};
