// Regular expressions over UTF-8 text, with Unicode word characters and look-behind.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Pattern {
 public:
  // The expression comes from the code, so one that does not compile is fatal.
  explicit Pattern(std::string_view expression);
  ~Pattern();

  // False too for a text that would take unreasonably long to decide.
  bool Matches(std::string_view text) const;
  // The whole text of each successive match, empty ones included.
  std::vector<std::string> FindAll(std::string_view text) const;

 private:
  struct Compiled;
  std::unique_ptr<Compiled> compiled;
};
