/*
 * Runs one panel that is reused for message after message. `Offer` either fills and shows it or
 * queues the fill; a button's click may hide the panel, runs its action and then lets the next in
 * line come up. `shownMessage`, `waiting` and `answering` decide between showing and queueing, and
 * a fill reaches the elements through the `SetPopupComponent` overloads.
 */
#include "foundation/popups/popup_ui.h"

#include <algorithm>

#include "engine/ui/input.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/text/text_manager.h"

void PopupUI::SetPopupComponent(std::string_view key, const std::optional<std::string>& value,
                                std::optional<float> top) {
  Node& element = Element(key);
  if (auto* label = element.Get<Label>()) {
    kit::SetKey(*label, value.value_or(""));
  } else if (auto* image = element.Get<Image>()) {
    image->picture = value.value_or("");
  }
  if (key == PopupManager::BODY_KEY) PlaceBody(element, top);
}

void PopupUI::PlaceBody(Node& body, std::optional<float> top) {
  if (auto* view = body.GetInParents<ScrollView>()) view->SetOffset(0);
  float& padding = widgets.panel.Get<Column>()->options.padding.top;
  // Kept once, before the first overwrite, so that later calls can restore it. With a top padding
  // of 100 this holds -100; a `top` of -60 then gives a padding of 60, and no `top` gives 100
  // again.
  if (!origPosY) origPosY = -padding;
  padding = -top.value_or(*origPosY);
}

void PopupUI::SetPopupComponent(std::string_view key, bool enable) { Element(key).SetActive(enable); }

void PopupUI::SetPopupComponent(std::string_view key, const std::string& buttonText, Action buttonAction,
                                bool hidePopupAfterAction, bool disableButton) {
  Button& button = *Element(key).Get<Button>();
  button.node().SetActive(!disableButton);
  // The button is reused, so the previous message's action must go before the new one is added.
  button.e_OnClick.Clear();
  if (!buttonText.empty()) kit::SetKey(kit::LabelOf(button), buttonText);
  button.OnClick(*this, [this, hidePopupAfterAction, action = std::move(buttonAction)] {
    // Hidden before the action runs, so that `IsShown` afterwards means the action put up
    // something new.
    if (hidePopupAfterAction) HidePopup();
    // A message that the answer asks for follows it at once, in its place.
    answering = true;
    if (action) action();
    answering = false;
    // The action may have shown a message of its own; what waited comes after it.
    if (hidePopupAfterAction && !IsShown()) ShowNextWaiting();
  });
}

void PopupUI::Dismiss() {
  HidePopup();
  ShowNextWaiting();
}

void PopupUI::Clear() {
  waiting.clear();
  HidePopup();
}

void PopupUI::Offer(const std::string& message, const Action& fill) {
  // While A is shown, B joins the queue; offering B again only swaps its fill, and offering A
  // again refills the panel at once.
  if (IsShown() && message != shownMessage && !answering) {
    const auto queued = std::ranges::find(waiting, message, &Waiting::message);
    if (queued == waiting.end()) {
      waiting.push_back({message, fill});
    } else {
      queued->fill = fill;
    }
    return;
  }
  shownMessage = message;
  fill();
  ShowPopup();
}

void PopupUI::Withdraw(std::string_view message) {
  // Erased first, or `Dismiss` could bring the same message straight back from the queue.
  std::erase_if(waiting, [&](const Waiting& queued) { return queued.message == message; });
  if (IsShown() && shownMessage == message) Dismiss();
}

void PopupUI::ShowNextWaiting() {
  if (waiting.empty()) return;
  const Waiting next = std::move(waiting.front());
  waiting.pop_front();
  Offer(next.message, next.fill);
}

void PopupUI::SetPopupSize(float width, float height) {
  widgets.panel.rect.size.x = width;
  widgets.panel.rect.minSize.y = height;
}

void PopupUI::AutoHide(Seconds seconds, Action actionAfterClose) {
  After(seconds, [this, action = std::move(actionAfterClose)] {
    // Hidden first, so that the action can show the panel again.
    HidePopup();
    if (action) action();
  });
}

void PopupUI::HideOnTouch(bool hides) {
  hidesOnTouch = hides;
  if (auto* veil = widgets.tweenedObject.Get<PointerArea>()) veil->catchesPointer = !hides;
}

void PopupUI::Update() {
  if (hidesOnTouch && IsShown() && Input::PointerWentDown()) HidePopup();
}

Node* PopupUI::GetPopupComponentViaKey(std::string_view key) const {
  const auto found = std::ranges::find(widgets.popupUIComponents, key, &PopupUIComponent::key);
  return found == widgets.popupUIComponents.end() ? nullptr : found->ui.Get();
}

Node& PopupUI::Element(std::string_view key) const {
  Node* element = GetPopupComponentViaKey(key);
  // Reached for an unknown key and also for a known one whose node handle is empty.
  if (!element) Panic(fmt::format("{} has no {}.", node().name, key));
  return *element;
}
