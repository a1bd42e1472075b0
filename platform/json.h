// JSON whose objects keep their keys in the order written, and readers that forgive a missing or mistyped key.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

using Json = nlohmann::ordered_json;

// Empty for text that is not JSON, or is nested deeper than any of our data.
std::optional<Json> ParseJson(std::string_view text);

// Compact unless an indent is given. Bytes that are not UTF-8 are replaced, so this never fails.
std::string DumpJson(const Json& json, int indent = -1);

// The member `key` of an object, when it is there and has the type asked for.
template <class T>
std::optional<T> JsonField(const Json& object, const std::string& key) {
  if (!object.is_object() || !object.contains(key)) return std::nullopt;
  try {
    return object[key].template get<T>();
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}
