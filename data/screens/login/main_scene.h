// The scene between the sign-in and the hub. It greets the user in the place where the form stood.
#pragma once

#include <functional>

class Node;

// `isSettingUp` tells whether the user's training data is still being loaded.
void BuildMainScene(Node& root, std::function<bool()> isSettingUp);
