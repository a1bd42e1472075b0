// Everyday operations on UTF-8 text. None depends on the machine's locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Without ASCII white space at either end.
std::string Trim(std::string_view text);
// Keeps empty pieces: n separators always give n + 1 of them.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The whole text, white space around it aside, must be the number; a float must be finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// `locale` ("tr") matters only where a language has case rules of its own.
std::string ToUpper(std::string_view text, std::string_view locale = {});
std::string ToLower(std::string_view text);

// With each byte that is not part of a UTF-8 character replaced.
std::string ValidUtf8(std::string_view text);
// Text in the encoding that its byte-order mark names (UTF-8 when it has none), as UTF-8 without the mark.
std::string DecodeToUtf8(std::string_view bytes);
// Lengths and places in characters (code points).
size_t CharacterCount(std::string_view text);
size_t Utf16Length(std::string_view text);
size_t ByteOffsetOfCharacter(std::string_view text, size_t index);
inline std::string FirstCharacters(std::string_view text, size_t count) {
  return std::string(text.substr(0, ByteOffsetOfCharacter(text, count)));
}
