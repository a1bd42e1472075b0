// A button's action: it opens a link, and one to the maker's site in the current language where the site has it.
#pragma once

#include <string>

#include "engine/core/component.h"

class BrowseWeb final : public Component {
 public:
  // `webSite` is the address of the maker's site, and what is opened when no other is given.
  explicit BrowseWeb(const std::string& webSite, const std::string& url = {});

  void BrowseURL() const;

  std::string url;

 private:
  std::string makersDomain;
};
