#include "platform/net/web_link.h"

#include <SDL.h>

#include <algorithm>

#include "platform/strings.h"

bool IsWebLink(const std::string& url) {
  const std::string lower = ToLower(url);
  const bool hasControls = std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; });
  return !hasControls && (lower.starts_with("https://") || lower.starts_with("http://"));
}

Status OpenInBrowser(const std::string& url) {
  if (!IsWebLink(url)) return Fail("only http and https links are opened");
  if (SDL_OpenURL(url.c_str()) != 0) return Fail("cannot open the link: {}", SDL_GetError());
  return {};
}
