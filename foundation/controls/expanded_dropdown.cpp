#include "foundation/controls/expanded_dropdown.h"

#include "foundation/audio/audio_manager.h"

void ExpandedDropdown::Click() {
  Dropdown::Click();
  PlaySound("ButtonClick2");
  if (IsOpen() && options.size() > 1) view.SetProgress(static_cast<float>(Value()) / (options.size() - 1));
}
