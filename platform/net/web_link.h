// Links to web pages: http and https, and nothing else.
#pragma once

#include <string>

#include "platform/result.h"

bool IsWebLink(const std::string& url);
// Hands a web link to the desktop's browser, never through a shell.
Status OpenInBrowser(const std::string& url);
