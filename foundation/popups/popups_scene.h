// The looks of the popups, the wait blocker and toasts.
#pragma once

#include "foundation/popups/toast_prompt.h"

// The popup service and the wait blocker, for the persistent scene.
void AddPopups(Node& root);

// Hidden until it is shown.
ToastPrompt& AddToast(Node& parent, std::string key, std::string icon = {},
                      const Rect& rect = Rect::At(anchor::BOTTOM, {0, 120}));
