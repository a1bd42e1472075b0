/*
 * Turns the loosely typed values of an answer into numbers, flags, texts and lists. The scalar
 * getters first reduce a value to plain text through Text and then hand that to a parser, which
 * gives nothing when the text does not fit. The `Required` forms turn that nothing into a
 * RecordFormatError. A ServerAnswer keeps only a reference, so the Json must outlive it.
 */
#include "data/store/server_answer.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "platform/strings.h"

namespace {

// The least number whose whole part no int holds.
constexpr double INT_BEYOND = 2147483648.0;

// Names the key but not the value, so the answer's content stays out of the error text.
[[noreturn]] void Refuse(const char* key) {
  throw RecordFormatError(fmt::format("\"{}\" is missing or unreadable", key));
}

template <class T>
T Require(std::optional<T> value, const char* key) {
  if (!value) Refuse(key);
  return *std::move(value);
}

}  // namespace

std::optional<int> ParseWholePart(std::string_view text, Bounds bounds) {
  const auto number = ParseNumber(text, bounds);
  // The bounds are checked before the fraction is cut, so 100.5 is refused under PERCENT, not read
  // as 100. The second test is needed because MILLISECONDS reaches 1e12: casting 3e9 to an int
  // would be undefined.
  if (!number || !(std::abs(*number) < INT_BEYOND)) return std::nullopt;
  return static_cast<int>(*number);
}

std::optional<double> ParseNumber(std::string_view text, Bounds bounds) {
  const std::string trimmed = Trim(text);
  const char* const end = trimmed.data() + trimmed.size();
  double number = 0;
  const auto parsed = std::from_chars(trimmed.data(), end, number);
  // The whole text must be used up, so "12kg" is refused, as is an empty text. The bounds test is
  // written as a negation because from_chars accepts "nan", which fails both comparisons and is
  // thereby refused.
  if (parsed.ec != std::errc{} || parsed.ptr != end || !(number >= bounds.least && number <= bounds.most))
    return std::nullopt;
  return number;
}

std::optional<bool> ParseBoolWord(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

ServerAnswer::ServerAnswer(const Json& object) : object(object) { stored::Expect(object.is_object(), "an object"); }

std::optional<std::string> ServerAnswer::Text(const char* key) const {
  const auto value = object.find(key);
  if (value == object.end() || value->is_null()) return std::nullopt;
  // Other types are taken as their JSON text. The list ["a","b"] becomes [a,b] once the quotes are
  // erased, and quotes inside a text go as well.
  std::string text = value->is_string() ? value->get<std::string>() : DumpJson(*value);
  std::erase(text, '"');
  return Trim(text);
}

std::optional<int> ServerAnswer::Integer(const char* key) const { return ParseInt(Text(key).value_or("")); }

std::optional<int> ServerAnswer::WholePart(const char* key, Bounds bounds) const {
  return ParseWholePart(Text(key).value_or(""), bounds);
}

std::optional<double> ServerAnswer::Number(const char* key, Bounds bounds) const {
  // A missing value becomes an empty text, which the parser refuses, so missing and unreadable
  // look the same to the caller.
  return ParseNumber(Text(key).value_or(""), bounds);
}

std::optional<bool> ServerAnswer::Bool(const char* key) const { return ParseBoolWord(Text(key).value_or("")); }

std::vector<std::string> ServerAnswer::Entries(const char* key) const {
  std::string text = Text(key).value_or("");
  // Brackets go wherever they stand, so a nested [[1,2],[3]] is flattened to 1,2,3. A comma inside
  // an entry splits it in two.
  std::erase_if(text, [](char letter) { return letter == '[' || letter == ']'; });
  return Split(text, ',');
}

std::string ServerAnswer::RequiredText(const char* key) const {
  // Text gives nothing for both a missing key and a null, so only this check tells them apart.
  if (!object.contains(key)) Refuse(key);
  return Text(key).value_or("");
}

std::string ServerAnswer::RequiredId(const char* key) const {
  std::string id = RequiredText(key);
  // The type test refuses true or a list, which Text would have turned into a text that is not
  // empty. Indexing the const object is valid because RequiredText has already made sure that the
  // key exists.
  if (id.empty() || !(object[key].is_number() || object[key].is_string())) Refuse(key);
  return id;
}

int ServerAnswer::RequiredInteger(const char* key) const { return Require(Integer(key), key); }
int ServerAnswer::RequiredWholePart(const char* key, Bounds bounds) const {
  return Require(WholePart(key, bounds), key);
}
double ServerAnswer::RequiredNumber(const char* key, Bounds bounds) const { return Require(Number(key, bounds), key); }
bool ServerAnswer::RequiredBool(const char* key) const { return Require(Bool(key), key); }

const Json& ServerAnswer::RequiredArray(const char* key) const {
  const auto value = object.find(key);
  // Stricter than Entries: a list sent as the text "[1,2]" is refused, while an empty array
  // passes. The reference returned points into the Json given to the constructor.
  if (value == object.end() || !value->is_array()) Refuse(key);
  return *value;
}
