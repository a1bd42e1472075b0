// Reading the bodies that the app sends, and composing the answers that take arithmetic.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "standins/server/holdings.h"

namespace standins {

// Thrown to end a call with an error status. The app looks for some of the codes.
struct Refusal {
  int status;
  std::string message;
  std::string code = {};
};

// One key of a body, with the test of its type.
struct Member {
  const char* key;
  bool (Json::*hasType)() const noexcept;
};

// Takes JSON in which booleans may be capitalised, as those of a progress are. Throws a Refusal
// unless it is an object with all the required members.
Json ReadObject(std::string_view body, std::span<const Member> required = {});

// Those of the members that the object has. Throws a Refusal when one has the wrong type.
Json Pick(const Json& object, std::span<const Member> members);

// The answer to the history query: the totals, and all the tasks from the newest to the oldest.
Json History(std::vector<Json> tasks);

// The answer to the version check.
std::string VersionAnswer(bool supported, const std::string& latestVersion, const std::string& packageUrl);

}  // namespace standins
