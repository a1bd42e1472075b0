/*
 * Trims, splits, parses, recases and measures UTF-8 text byte by byte, leaving case rules, repair
 * and conversion to GLib. Functions that hand text to GLib first pass it through ValidUtf8 or, for
 * UTF-16, convert it, and Adopt turns the result into a std::string. The counting functions all
 * rest on telling a character's first byte from those that follow it, so they expect valid UTF-8.
 */
#include "platform/strings.h"

#include <glib.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Bytes after a character's first have the form 10xxxxxx. "ü" is C3 BC: C3 counts and BC does not.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// Takes ownership of a string that GLib allocated, which g_free must release. It must not be null.
std::string Adopt(gchar* text) {
  std::string copy = text;
  g_free(text);
  return copy;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  const std::string trimmed = Trim(text);
  const char* end = trimmed.data() + trimmed.size();
  Number value{};
  const auto [stop, error] = std::from_chars(trimmed.data(), end, value);
  // Both tests are needed: "12px" parses but stops at the "p", while 99999999999 is read to its
  // end and is out of range for an int.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::string Trim(std::string_view text) {
  constexpr std::string_view BLANKS = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(BLANKS);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(BLANKS) - first + 1));
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (;;) {
    const size_t end = text.find(separator);
    // Without a further separator `end` is npos, and substr takes all that is left. "a,,b" gives
    // "a", an empty piece and "b".
    pieces.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses, not text, so a later piece equal to the first still gets its separator.
    if (&piece != pieces.data()) text += separator;
    text += piece;
  }
  return text;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty `from` is found at every position, so the loop would not end.
  if (from.empty()) return text;
  // The search goes on behind the inserted text; replacing "a" by "aa" would otherwise never
  // finish.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const auto value = ParseNumber<float>(text);
  // from_chars also accepts "inf" and "nan".
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string ToUpper(std::string_view text, std::string_view locale) {
  std::string valid = ValidUtf8(text);
  // Turkish pairs "i" with "İ", where the general rule would give "I". It is put in beforehand,
  // and being a capital already it passes through the call below unchanged.
  if (locale == "tr") valid = ReplaceAll(std::move(valid), "i", "İ");
  return Adopt(g_utf8_strup(valid.c_str(), -1));
}

std::string ToLower(std::string_view text) {
  // The dotted capital would otherwise become two characters, which no typed "i" matches.
  return Adopt(g_utf8_strdown(ReplaceAll(ValidUtf8(text), "İ", "i").c_str(), -1));
}

std::string ValidUtf8(std::string_view text) {
  if (text.empty()) return {};
  return Adopt(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
}

std::string DecodeToUtf8(std::string_view bytes) {
  constexpr std::string_view UTF8_MARK = "\xEF\xBB\xBF";
  // The mark is left in the input, since the UTF-16 converter reads the byte order from it. If the
  // conversion fails, the bytes are handled as UTF-8 below.
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    const auto length = static_cast<gssize>(bytes.size());
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the length is passed with it.
    if (gchar* text = g_convert(bytes.data(), length, "UTF-8", "UTF-16", nullptr, nullptr, nullptr)) return Adopt(text);
  }
  return ValidUtf8(bytes.substr(bytes.starts_with(UTF8_MARK) ? UTF8_MARK.size() : 0));
}

size_t CharacterCount(std::string_view text) { return std::ranges::count_if(text, StartsCharacter); }

size_t Utf16Length(std::string_view text) {
  // A first byte from F0 up begins a four-byte character, which UTF-16 writes as two units. "a😀"
  // has two characters and one such byte, hence length 3.
  const auto needsTwoUnits = [](char byte) { return static_cast<unsigned char>(byte) >= 0xF0; };
  return CharacterCount(text) + std::ranges::count_if(text, needsTwoUnits);
}

size_t ByteOffsetOfCharacter(std::string_view text, size_t index) {
  // `index` counts down at each first byte. In "für" index 2 passes "f" and C3, skips BC and stops
  // at "r", offset 3. An index past the end gives the text's size.
  for (size_t offset = 0; offset < text.size(); ++offset)
    if (StartsCharacter(text[offset]) && index-- == 0) return offset;
  return text.size();
}
