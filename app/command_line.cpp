/*
 * Turns a program's words into a map from option name to value, and reads typed values out of it.
 * The usage text doubles as the grammar, so help and parser cannot disagree about which options
 * exist. Parsing checks names and the presence of values; whether a value makes sense is checked
 * when it is asked for.
 */
#include "app/command_line.h"

#include <algorithm>

#include "platform/strings.h"

namespace {

constexpr int MIN_WINDOW_SIDE = 200, MAX_WINDOW_SIDE = 8192;

// Whether each option of the usage text takes a value.
std::map<std::string, bool> OptionsOf(std::string_view usage) {
  std::map<std::string, bool> options;
  const std::vector<std::string> words = Split(usage, ' ');
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string name = ReplaceAll(ReplaceAll(words[i], "[", ""), "]", "");
    // "[--size WxH]" splits into "[--size" and "WxH]": no bracket closes the first word, so it
    // takes a value. "[--verbose]" closes at once and takes none.
    if (name.starts_with("--")) options[name] = !words[i].ends_with(']') && i + 1 < words.size();
  }
  return options;
}

}  // namespace

Result<CommandLine> CommandLine::Parse(std::span<char*> words, std::string_view usage) {
  const std::map<std::string, bool> known = OptionsOf(usage);
  CommandLine line;
  for (size_t i = 0; i < words.size(); ++i) {
    const auto option = known.find(words[i]);
    if (option == known.end()) return Fail("{} is not a known option. The options are: {}", words[i], usage);
    const auto& [name, takesValue] = *option;
    // The step to the value happens only for an option that takes one. The next word is taken as
    // it is, even if it starts with "--".
    if (takesValue && ++i == words.size()) return Fail("{} needs a value.", name);
    // An option given twice keeps its last value.
    line.values[name] = takesValue ? words[i] : "";
  }
  return line;
}

std::optional<std::string> CommandLine::Text(const std::string& name) const {
  return Has(name) ? std::optional(values.at(name)) : std::nullopt;
}

Result<int> CommandLine::Number(const std::string& name, int fallback, int min, int max) const {
  if (!Has(name)) return fallback;
  const std::optional<int> number = ParseInt(values.at(name));
  if (!number || *number < min || *number > max) return Fail("{} takes a whole number from {} to {}.", name, min, max);
  return *number;
}

Result<glm::ivec2> CommandLine::Size(const std::string& name, glm::ivec2 fallback) const {
  if (!Has(name)) return fallback;
  const std::vector<std::string> sides = Split(values.at(name), 'x');
  // A side that is no number becomes 0, which the range check then refuses. "1280" alone would
  // give 1280 twice, so the number of sides is checked too.
  glm::ivec2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
  if (sides.size() != 2 || size != glm::clamp(size, MIN_WINDOW_SIDE, MAX_WINDOW_SIDE))
    return Fail("{} takes a size such as 1280x800, each side from {} to {}.", name, MIN_WINDOW_SIDE, MAX_WINDOW_SIDE);
  return size;
}
