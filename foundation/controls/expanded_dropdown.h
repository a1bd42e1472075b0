// A dropdown that clicks, and opens its list at the option that is chosen, or at its middle.
#pragma once

#include "engine/widgets/dropdown.h"

class ExpandedDropdown final : public Dropdown {
 public:
  explicit ExpandedDropdown(const Parts& parts) : Dropdown(parts), view(parts.view) {}

  void Click() override;

 private:
  ScrollView& view;
};
