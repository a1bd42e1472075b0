// Controls that hold a value. Each node is named after its hint or its key, for the driver.
#pragma once

#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/slider.h"

namespace kit {

struct InputOptions {
  // The key of what the field shows while it is empty.
  std::string hint;
  std::string icon;
  Rect rect;
};

InputField& Input(Node& parent, const InputOptions& options);
// Masked, with a button that shows what was typed.
InputField& PasswordInput(Node& parent, const InputOptions& options);

// A box to tick, with its text after it unless the key is empty.
Toggle& Checkbox(Node& parent, std::string key, const Rect& rect = {});
// A text with an on-off switch at the right end.
Toggle& Switch(Node& parent, std::string key, const Rect& rect = {});

::Slider& Slider(Node& parent, std::string name, const Rect& rect = {});
::Dropdown& Dropdown(Node& parent, std::string name, const Rect& rect = {});

}  // namespace kit
