#include "data/store/string_stream.h"

#include <cstdint>

namespace {

using namespace std::string_view_literals;

constexpr std::string_view PREAMBLE =
    "\x00"                 // serialisation header record
    "\x01\x00\x00\x00"     // root object id
    "\xFF\xFF\xFF\xFF"     // header id
    "\x01\x00\x00\x00"     // major version
    "\x00\x00\x00\x00"     // minor version
    "\x06"                 // string record
    "\x01\x00\x00\x00"sv;  // object id
constexpr char MESSAGE_END = 0x0B;

// The length is written seven bits to a byte, lowest first.
constexpr int GROUP_BITS = 7;
constexpr int MAX_GROUPS = 5;
constexpr unsigned MORE_GROUPS = 1u << GROUP_BITS;

std::optional<std::uint64_t> TakeLength(std::string_view& stream) {
  std::uint64_t length = 0;
  for (int group = 0; group < MAX_GROUPS && !stream.empty(); ++group) {
    const auto byte = static_cast<std::uint8_t>(stream.front());
    stream.remove_prefix(1);
    length |= std::uint64_t{byte % MORE_GROUPS} << (group * GROUP_BITS);
    if (byte < MORE_GROUPS) return length;
  }
  return std::nullopt;
}

}  // namespace

// The text can run to megabytes, so it is wrapped where it lies.
std::string WriteStringStream(std::string text) {
  std::string head(PREAMBLE);
  std::size_t length = text.size();
  for (; length >= MORE_GROUPS; length >>= GROUP_BITS) head += static_cast<char>(length | MORE_GROUPS);
  head += static_cast<char>(length);
  text.insert(0, head).push_back(MESSAGE_END);
  return text;
}

std::optional<std::string_view> ReadStringStream(std::string_view stream) {
  if (!stream.starts_with(PREAMBLE) || !stream.ends_with(MESSAGE_END)) return std::nullopt;
  stream.remove_prefix(PREAMBLE.size());
  stream.remove_suffix(1);
  const auto length = TakeLength(stream);
  if (length != stream.size()) return std::nullopt;
  return stream;
}
