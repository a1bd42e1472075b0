// One popup panel, whose elements are filled by key.
#pragma once

#include <optional>

#include "engine/core/node.h"

struct PopupUIComponent {
  std::string key;
  Handle<Node> ui;
};

class PopupUI final : public Component {
 public:
  struct Widgets {
    std::vector<PopupUIComponent> popupUIComponents;
    Node& panel;
    Node& tweenedObject;
  };

  explicit PopupUI(Widgets widgets) : widgets(std::move(widgets)) {}

  // A label shows the text of the key `value`; an image shows the picture of that name. With `top`, the body begins
  // that far above the panel's top edge instead of below the header.
  void SetPopupComponent(std::string_view key, const std::optional<std::string>& value, std::optional<float> top);
  void SetPopupComponent(std::string_view key, bool enable);
  // An empty text keeps the button's own.
  void SetPopupComponent(std::string_view key, const std::string& buttonText, Action buttonAction,
                         bool hidePopupAfterAction = true, bool disableButton = false);
  // The panel grows past that height when its text needs it.
  void SetPopupSize(float width, float height);

  void ShowPopup() { widgets.tweenedObject.SetActive(true); }
  void HidePopup() { widgets.tweenedObject.SetActive(false); }
  bool IsShown() const { return widgets.tweenedObject.IsActiveSelf(); }
  void AutoHide(Seconds seconds, Action actionAfterClose = {});
  Node* GetPopupComponentViaKey(std::string_view key) const;

 private:
  Node& Element(std::string_view key) const;
  void PlaceBody(Node& body, std::optional<float> top);

  Widgets widgets;
  std::optional<float> origPosY;
};
