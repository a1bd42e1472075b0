/*
 * Cuts the domain out of the maker's address once, and at each click puts the section of the
 * current language behind that domain wherever the link contains it.
 */
#include "foundation/controls/browse_web.h"

#include "foundation/startup/platform_handler.h"
#include "foundation/text/text_manager.h"
#include "platform/strings.h"

namespace {

std::string DomainOf(std::string_view address) {
  for (const std::string_view prefix : {"https://", "http://", "www."})
    if (address.starts_with(prefix)) address.remove_prefix(prefix.size());
  return std::string(address.substr(0, address.find_first_of("/?#")));
}

std::string SectionOf(Language language) {
  if (language == Language::CN || language == Language::ZH_TW) return "/zh-cn";
  return language == Language::JP ? "/ja-jp" : "";
}

}  // namespace

BrowseWeb::BrowseWeb(const std::string& webSite, const std::string& url)
    : url(url.empty() ? webSite : url), makersDomain(DomainOf(webSite)) {}

void BrowseWeb::BrowseURL() const {
  const std::string section = makersDomain + SectionOf(TextManager::CurrentLanguage());
  // Without a domain there is nothing to search for, so the link opens as it is.
  PlatformHandler::OpenLink(makersDomain.empty() ? url : ReplaceAll(url, makersDomain, section));
}
