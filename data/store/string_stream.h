// The content of a saved-data entry: one text, serialised as an [MS-NRBF] stream whose root object
// is a string. Only this one shape is read; nothing else in a stream is ever deserialised.
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::string WriteStringStream(std::string text);

// The text inside `stream`, or nothing when it is not exactly one such stream.
std::optional<std::string_view> ReadStringStream(std::string_view stream);
