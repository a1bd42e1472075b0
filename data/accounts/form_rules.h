// What the account forms check, and how they read a refusal. A complaint is a text key or a finished text, for a popup.
#pragma once

#include <optional>
#include <string>
#include <string_view>

using Complaint = std::optional<std::string>;

inline constexpr int PASSWORD_MIN_LIMIT = 8;
// The youngest that a rider can be, in whole years.
inline constexpr int MIN_AGE = 18;

// `emptyComplaint` asks for the first of the two.
Complaint CheckNewPassword(std::string_view password, std::string_view repeated, const char* emptyComplaint);
Complaint CheckNewName(std::string_view name);
// An MMYYYY text that would make the rider younger than `MIN_AGE` today is refused.
Complaint CheckBirthday(std::string_view mmyyyy);

struct SignInRefusal {
  enum class Clear { Nothing, Password, Both };

  // From the server client's failure text.
  static SignInRefusal Of(std::string_view failure);

  std::string_view messageKey = "InvalidEmailPass";
  Clear clear = Clear::Password;
  float popupHeight = 285;
};

struct Birthday {
  // Nothing for a text that is not MMYYYY.
  static std::optional<Birthday> Parse(std::string_view text);
  std::string ToString() const;

  int month;  // 1 to 12
  int year;
};
