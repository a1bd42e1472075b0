// Shows a key's text on the label of its node, and opens the <link="address"> in it that is tapped.
#pragma once

#include <string>

#include "foundation/localized/localized_element.h"

class LinkOnRichText final : public LocalizedElement {
 public:
  explicit LinkOnRichText(std::string messageKey = "HaveReadTerms") : messageKey(std::move(messageKey)) {}

  void Updatetext();

  std::string messageKey;

 private:
  void OnCreate() override;
  void Refresh() override { Updatetext(); }
  void OpenLinkAt(Vec2 point) const;

  float defaultSize = 0;
};
