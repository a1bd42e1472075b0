// The text of an upload. Records put their lists into a body as texts of the form [a,b], because
// the server expects entries in them that JSON cannot hold, such as True.
#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"

template <class Range>
std::string ArrayText(const Range& entries) {
  return fmt::format("[{}]", fmt::join(entries, ","));
}

// Removes each double quote that stands directly before [ or directly after ].
std::string ArrayTextUnquoting(std::string_view text);

// `body` as compact JSON, with the members named in `listKeys`, and no others, unquoted.
std::string PrintUploadBody(const Json& body, const std::vector<std::string_view>& listKeys);
