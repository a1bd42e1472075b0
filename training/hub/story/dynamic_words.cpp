/*
 * Fills the tokens of a text in a fixed order: the birth year with its arithmetic, then a
 * character's name, then the blank, and the user's name last. What a later step puts in is never
 * seen by an earlier one, which keeps names and answers out of the arithmetic.
 */
#include "training/hub/story/dynamic_words.h"

#include <muParser.h>

#include <cmath>
#include <optional>

#include "platform/display/markup.h"
#include "platform/strings.h"
#include "training/hub/story/dialogue_info.h"

namespace {

// The closing bracket keeps this from matching the longer tokens that also begin with "user".
constexpr std::string_view USER = "<user>";
constexpr std::string_view BIRTH_YEAR = "<user-birth-year>";
constexpr std::string_view NPC = "<npc_";
constexpr std::string_view ANSWER = "<user-answer";
constexpr size_t MONTH_DIGITS = 2;

std::optional<std::string> Evaluate(const std::string& expression) {
  try {
    mu::Parser parser;
    parser.SetExpr(expression);
    const double value = parser.Eval();
    // muParser gives several results for a list with commas, so "1960, 1961" stays text, and so
    // does a division by zero.
    if (!std::isfinite(value) || parser.GetNumResults() != 1) return std::nullopt;
    return fmt::format("{:.7g}", value);
  } catch (const mu::Parser::exception_type&) {
    // Not arithmetic: an ordinary sentence that mentions the year.
    return std::nullopt;
  }
}

std::string FillBirthYear(const std::string& text, const std::string& birthday) {
  // "041960" gives 1960, so 2030 minus the year token becomes "2030-1960" and then "70". The min
  // keeps substr from throwing on a birthday shorter than the month.
  const std::optional<int> year = ParseInt(birthday.substr(std::min(MONTH_DIGITS, birthday.size())));
  const std::string filled = ReplaceAll(text, BIRTH_YEAR, year ? std::to_string(*year) : "?");
  return Evaluate(filled).value_or(filled);
}

// The digit after the first `opening`. Tokens of that kind with another digit stay as they are.
std::optional<int> FirstIndex(std::string_view text, std::string_view opening) {
  const size_t at = text.find(opening);
  return at == text.npos ? std::nullopt : ParseInt(text.substr(at + opening.size(), 1));
}

std::string Token(std::string_view opening, int index) { return fmt::format("{}{}>", opening, index); }

}  // namespace

std::string DynamicWords::Fill(std::string text) const {
  if (Contains(text, BIRTH_YEAR)) text = FillBirthYear(text, birthday);
  if (const auto index = FirstIndex(text, NPC))
    text = ReplaceAll(text, Token(NPC, *index), dialogue.GetCharacterName(*index));
  if (const auto index = FirstIndex(text, ANSWER)) text = ReplaceAll(text, Token(ANSWER, *index), blank);
  return ReplaceAll(text, USER, Markup::Escape(userName));
}
