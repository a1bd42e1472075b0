/*
 * Wraps a compiled PCRE2 expression that is built once in the constructor and then searched by
 * Matches and FindAll. Both go through Compiled::Find, which gives the byte range of the next
 * match or nothing.
 */
#include "foundation/util/pattern.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <optional>

#include "platform/log.h"

struct Pattern::Compiled {
  struct Span {
    size_t begin, end;
  };

  std::optional<Span> Find(std::string_view text, size_t from, uint32_t options) const {
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(pcre2_match_data_create(1, nullptr),
                                                                                    pcre2_match_data_free);
    const auto* subject = reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
    // Negative results cover both no match and a match error; 0 is still a match, one with more
    // groups than the single offset pair holds.
    if (pcre2_match(code.get(), subject, text.size(), from, options, match.get(), nullptr) < 0) return std::nullopt;
    const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(match.get());
    return Span{offsets[0], offsets[1]};
  }

  std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code{nullptr, pcre2_code_free};
};

Pattern::Pattern(std::string_view expression) : compiled(std::make_unique<Compiled>()) {
  int error = 0;
  PCRE2_SIZE errorOffset = 0;
  compiled->code.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(expression.data()), expression.size(),
                                     PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF, &error, &errorOffset, nullptr));
  if (!compiled->code) Panic(fmt::format("The pattern {} is broken at {}.", expression, errorOffset));
}

Pattern::~Pattern() = default;

bool Pattern::Matches(std::string_view text) const { return compiled->Find(text, 0, 0).has_value(); }

std::vector<std::string> Pattern::FindAll(std::string_view text) const {
  std::vector<std::string> found;
  for (auto span = compiled->Find(text, 0, 0); span;) {
    found.emplace_back(text.substr(span->begin, span->end - span->begin));
    // After an empty match the same position is tried again for a non-empty one, or the loop would
    // never end: `a*` over "ba" gives "", "a", "". Passing an offset, not a shortened text, keeps
    // earlier characters visible to look-behind.
    span = compiled->Find(text, span->end, span->begin == span->end ? PCRE2_NOTEMPTY_ATSTART : 0);
  }
  return found;
}
