#include "foundation/controls/expanded_dropdown.h"

#include "foundation/audio/audio_manager.h"

void ExpandedDropdown::Click() {
  Dropdown::Click();
  PlaySound("ButtonClick2");
  // With nothing chosen yet, a long list opens at its middle: as near to any answer as the list allows.
  const float share = IsChosen() ? static_cast<float>(Value()) / std::max<size_t>(options.size() - 1, 1) : 0.5f;
  if (IsOpen() && options.size() > 1) view.SetProgress(share);
}
