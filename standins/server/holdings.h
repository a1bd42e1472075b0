// The values in which the stand-in server is set up and shows what it holds.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/json.h"

namespace standins {

enum class PasswordCost { Interactive, CheapForTests };

// The newest version of the app. Without one, every version that asks is the latest.
struct Release {
  std::string version;
  bool forced = false;       // every other version is no longer supported
  std::string package = {};  // the bytes served at the announced link
};

// All that is stored for one account. Records carry their "id" and stand in the order received.
struct Holdings {
  Json profile;
  std::vector<Json> tasks;
  std::vector<Json> sessions;
  std::map<std::string, Json> progresses;    // by location
  std::map<std::string, std::string> files;  // by "dir/name"
};

struct Mail {
  std::string to;
  std::string subject;
  std::string text;  // a new password stands alone on the last line
};

}  // namespace standins
