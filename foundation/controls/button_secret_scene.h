// The access-code panel of a scene with guarded buttons.
//
//   ButtonSecretManager& guard = AddAccessCodeGuard(root, config.accessCode);
//   button.node().Add<ButtonSecret>(guard, [] { ... });
#pragma once

#include "foundation/controls/button_secret.h"

ButtonSecretManager& AddAccessCodeGuard(Node& root, std::string accessCode);
