/*
 * Checks what was typed into the account forms and returns the first complaint found, or nothing
 * when the input passes. It also turns a failed sign-in's text into a message and a choice of
 * fields to clear. No state is kept; the results depend on the input, the text language and
 * today's month.
 */
#include "data/accounts/form_rules.h"

#include <algorithm>

#include "data/accounts/account_manager.h"
#include "engine/core/time.h"
#include "foundation/text/text_manager.h"
#include "platform/strings.h"

namespace {

std::string WithLimit(const char* key, int limit) { return ReplaceAll(Localized(key), "@", std::to_string(limit)); }

}  // namespace

Complaint CheckNewPassword(std::string_view password, std::string_view repeated, const char* emptyComplaint) {
  if (password.empty()) return emptyComplaint;
  if (repeated.empty()) return "RetypePassword";
  // The match is checked before the length, so two copies of "abc" are told that 8 characters are
  // needed, while "abc" and "abd" are told that they differ.
  if (password != repeated) return "PopUp_PWNotMatching";
  if (CharacterCount(password) < PASSWORD_MIN_LIMIT) return WithLimit("PopUp_PWMinChar", PASSWORD_MIN_LIMIT);
  return std::nullopt;
}

Complaint CheckNewName(std::string_view name) {
  if (Trim(name).empty()) return "EnterName";
  if (CharacterCount(name) < AccountManager::MIN_NAMELENGTH)
    return WithLimit("Popup_NameMin", AccountManager::MIN_NAMELENGTH);
  return std::nullopt;
}

Complaint CheckBirthday(std::string_view mmyyyy) {
  const auto birthday = Birthday::Parse(mmyyyy);
  if (!birthday) return "FillAllBlanks";
  // Only the month is known: the rider is given the benefit of its first day.
  const DateTime today = Time::LocalNow();
  // For a birthday in month 6 eighteen years ago, the age is 17 in month 5 and 18 from month 6 on.
  const int age = today.year - birthday->year - (today.month < birthday->month ? 1 : 0);
  if (age < MIN_AGE) return WithLimit("Popup_AgeMin", MIN_AGE);
  return std::nullopt;
}

SignInRefusal SignInRefusal::Of(std::string_view failure) {
  // The JSON is taken from the first brace on. Without one, the text left is empty, fails to parse
  // and gives the default refusal.
  const auto body = ParseJson(failure.substr(std::min(failure.find('{'), failure.size())));
  if (!body) return {};
  const auto code = JsonField<std::string>(*body, "code");
  if (code == "REG002") return {.messageKey = "AccountNotActive", .clear = Clear::Both};
  if (code == "REG004") return {.clear = Clear::Both, .popupHeight = 305};
  if (body->contains("code") || Contains(failure, "401")) return {};
  // An answer with neither a code nor a 401 does not speak against the password, so both fields
  // keep their text.
  return {.messageKey = "AuthenticationFailed", .clear = Clear::Nothing};
}

std::optional<Birthday> Birthday::Parse(std::string_view text) {
  // The second cut is held to the text's length, since substr throws when it starts past the end.
  const Birthday birthday{ParseInt(text.substr(0, 2)).value_or(0),
                          ParseInt(text.substr(std::min<size_t>(2, text.size()))).value_or(0)};
  // Writing the date back and comparing catches missing digits: "12300" reads as month 12, year
  // 300, but is written "120300".
  if (birthday.year < 1 || !DateTime{birthday.year, birthday.month}.IsValid() || birthday.ToString() != text)
    return std::nullopt;
  return birthday;
}

std::string Birthday::ToString() const { return fmt::format("{:02}{:04}", month, year); }
