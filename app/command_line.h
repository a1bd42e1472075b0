// The options of a program: "--name value" and "--flag".
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/result.h"

class CommandLine {
 public:
  // `usage` lists the options that are known, as in "[--size WxH] [--verbose]": one followed by a word takes a value.
  static Result<CommandLine> Parse(std::span<char*> words, std::string_view usage);

  bool Has(const std::string& name) const { return values.contains(name); }
  std::optional<std::string> Text(const std::string& name) const;
  // These give the fallback when the option is absent, and fail when its value is not what it should be.
  Result<int> Number(const std::string& name, int fallback, int min, int max) const;
  Result<glm::ivec2> Size(const std::string& name, glm::ivec2 fallback) const;

 private:
  std::map<std::string, std::string> values;
};
