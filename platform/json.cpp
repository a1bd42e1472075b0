/*
 * Reads and writes JSON, giving an empty result instead of an exception for malformed text.
 */
#include "platform/json.h"

std::optional<Json> ParseJson(std::string_view text) {
  constexpr int MAX_DEPTH = 64;
  bool tooDeep = false;
  const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
    // Stays set, so that text nested too deeply is refused whole and not returned with parts
    // missing.
    tooDeep |= depth > MAX_DEPTH;
    return !tooDeep;
  };
  Json json = Json::parse(text, limitDepth, false);
  if (tooDeep || json.is_discarded()) return std::nullopt;
  return std::optional<Json>(std::in_place, std::move(json));
}

std::string DumpJson(const Json& json, int indent) {
  return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}
