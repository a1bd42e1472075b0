// Shows which version and build this is.
#pragma once

#include "engine/core/component.h"

class Label;

class VersionUI final : public Component {
 public:
  explicit VersionUI(Label* versionText = nullptr) : versionText(versionText) {}

  void DisplayVersion() const;
  void DisplayVersionPopup() const;

 private:
  void Start() override { DisplayVersion(); }

  Label* versionText;
};
