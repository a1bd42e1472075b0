// The title screen, with the version check and the forms to sign in, sign up and ask for a new password.
#pragma once

#include <string>

#include "engine/core/event.h"

class Node;

namespace title_screen {

inline constexpr const char* BACKDROP = "shell/title_backdrop";
inline constexpr float EDGE = 40;

}  // namespace title_screen

struct LoginSceneSetup {
  std::string storePage, webSite;
  Event<>& e_OnFinishLoadingModuleData;
};

void BuildLoginScene(Node& root, const LoginSceneSetup& setup);
