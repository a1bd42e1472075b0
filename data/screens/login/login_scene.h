// The two scenes that lead to the hub: the title screen with its forms, and the greeting after the sign-in.
#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"

class Node;

struct LoginSceneSetup {
  std::string storePage, webSite;
  Event<>& e_OnFinishLoadingModuleData;
};

void BuildLoginScene(Node& root, const LoginSceneSetup& setup);
// `isSettingUp` tells whether the user's training data is still being loaded.
void BuildMainScene(Node& root, std::function<bool()> isSettingUp);
