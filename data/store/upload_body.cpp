/*
 * Prints a JSON object member by member, so that quotes can be stripped from the values of chosen
 * keys alone.
 */
#include "data/store/upload_body.h"

#include <algorithm>

std::string ArrayTextUnquoting(std::string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool opensList = i + 1 < text.size() && text[i + 1] == '[';
    const bool closesList = i > 0 && text[i - 1] == ']';
    // Neighbours are looked up in the original text: "[a,b]" loses its outer quotes, while ["x"]
    // keeps both.
    if (text[i] != '"' || !(opensList || closesList)) result += text[i];
  }
  return result;
}

std::string PrintUploadBody(const Json& body, const std::vector<std::string_view>& listKeys) {
  std::vector<std::string> members;
  for (const auto& member : body.items()) {
    std::string value = DumpJson(member.value());
    if (std::ranges::count(listKeys, member.key())) value = ArrayTextUnquoting(value);
    members.push_back(DumpJson(member.key()) + ':' + value);
  }
  return fmt::format("{{{}}}", fmt::join(members, ","));
}
