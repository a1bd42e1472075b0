// One popup panel, whose elements are filled by key.
#pragma once

#include <deque>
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
  // What waits behind the panel stays waiting.
  void HidePopup() { widgets.tweenedObject.SetActive(false); }
  // Hides it, and shows what waits next.
  void Dismiss();
  // Hides it and forgets what waits.
  void Clear();
  // Fills and shows the panel, or, while it stands for another message, lets `fill` wait its turn. `message` tells
  // messages apart: one that is shown or waiting already is filled anew in its place, keeping the latest actions.
  void Offer(const std::string& message, const Action& fill);
  // Takes the message away, whether it is shown or waiting; the next one waiting comes up.
  void Withdraw(std::string_view message);
  bool IsShown() const { return widgets.tweenedObject.IsActiveSelf(); }
  // The box that holds the message, for one that has to make room beside it.
  Node& Panel() const { return widgets.panel; }
  void AutoHide(Seconds seconds, Action actionAfterClose = {});
  // For a message without buttons: whether a touch hides it before its time. A touch on the message stays there; one
  // beside it goes to what it lands on.
  void HideOnTouch(bool hides);
  Node* GetPopupComponentViaKey(std::string_view key) const;

 private:
  void Update() override;
  Node& Element(std::string_view key) const;
  void PlaceBody(Node& body, std::optional<float> top);
  void ShowNextWaiting();

  struct Waiting {
    std::string message;
    Action fill;
  };

  Widgets widgets;
  std::string shownMessage;
  bool answering = false;
  bool hidesOnTouch = false;
  std::deque<Waiting> waiting;
  std::optional<float> origPosY;
};
