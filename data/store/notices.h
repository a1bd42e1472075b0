// What the data services tell the user while they work. Texts are keys. The services also run where there is no
// screen, and then these do nothing.
#pragma once

#include <optional>
#include <string>

#include "engine/core/handle.h"

namespace notices {

struct Message {
  std::optional<std::string> header;
  std::string body;
  Action okAction = {};
  float width = 580;
  float height = 285;
};

void Show(const Message& message);
void ShowLoading(const std::string& header, const std::string& body = {});
void HideLoading();
void HideAll();
// These put a message in the place of the loading popup.
void EndWaitWith(const Message& outcome);
void EndWaitOffline();

void ShowBlocker(const std::string& remark);
void HideBlocker();
bool IsBlockerShowing();

}  // namespace notices
