/*
 * Turns each request into filled elements on one of five panels. Messages and questions hand their
 * filling to `PopupUI::Offer` as a closure, which runs at once or when their turn comes; the
 * buttonless and loading panels are filled and shown directly.
 */
#include "foundation/popups/popup_manager.h"

#include <algorithm>

#include "engine/widgets/button.h"

namespace {

// Where the body begins, from the panel's top edge, when there is no header.
constexpr float MESSAGE_TOP = -60, LOADING_TOP = -50;

template <class Request>
void Fill(PopupUI& popup, const Request& request, std::optional<float> topWithoutHeader) {
  // A two-button request has a plain string as its header, which always gives an optional with a
  // value, so even an empty one keeps the body in its usual place.
  const std::optional<std::string> header = request.header;
  popup.SetPopupComponent(PopupManager::HEADER_KEY, header, std::nullopt);
  popup.SetPopupComponent(PopupManager::BODY_KEY, request.body, header ? std::nullopt : topWithoutHeader);
  popup.SetPopupSize(request.width, request.height);
}

}  // namespace

void PopupManager::OnCreate() {
  if (!instance) instance = this;
}

void PopupManager::ShowMessage(PopupUI& popup, const Ok& request) {
  // The request is captured by value because the closure may wait in the queue after the caller's
  // own request is gone.
  popup.Offer(request.body, [&popup, request] {
    Fill(popup, request, MESSAGE_TOP);
    popup.SetPopupComponent(CHECKBOX_KEY, request.withCheckbox);
    const Toggle& checkbox = *popup.GetPopupComponentViaKey(CHECKBOX_KEY)->Get<Toggle>();
    popup.SetPopupComponent(BUTTON_KEY, "OK", [request, &checkbox] {
      // Read at the click, so the last state of the checkbox decides; its action runs before the
      // OK action.
      const Action& chosen = checkbox.IsOn() ? request.checkboxTrueAction : request.checkboxFalseAction;
      if (request.withCheckbox && chosen) chosen();
      if (request.okAction) request.okAction();
    });
  });
}

void PopupManager::Withdraw_OkPopup(std::string_view body) {
  for (PopupUI* popup : {&panels.okPopup, &panels.okPopup2}) popup->Withdraw(body);
}

void PopupManager::Show_ButtonlessPopup(const Buttonless& request) {
  Fill(panels.buttonlessPopup, request, std::nullopt);
  panels.buttonlessPopup.HideOnTouch(request.closesOnTouch);
  panels.buttonlessPopup.ShowPopup();
  panels.buttonlessPopup.AutoHide(request.displayTime, request.actionAfterClose);
}

void PopupManager::Show_LoadingPopup(const Loading& request) {
  Fill(panels.loadingPopup, request, LOADING_TOP);
  panels.loadingPopup.ShowPopup();
}

void PopupManager::Show_TwoButtonPopup(const TwoButton& request) {
  PopupUI& popup = panels.twoButtonPopup;
  popup.Offer(request.body, [&popup, request] {
    const bool hides = request.autohideAfterAction;
    Fill(popup, request, std::nullopt);
    popup.SetPopupComponent(BUTTON1_KEY, request.button1Text, request.button1Action, hides);
    popup.SetPopupComponent(BUTTON2_KEY, request.button2Text, request.button2Action, hides);
    popup.SetPopupComponent(CLOSEBUTTON_KEY, "",
                            request.closeButtonAction ? request.closeButtonAction : request.button2Action, hides,
                            request.disableCloseButton);
  });
}

void PopupManager::HidePopUps() {
  // `Dismiss` would bring up the next waiting message instead.
  for (PopupUI* popup : All()) popup->Clear();
}

bool PopupManager::IsAnyShown() const { return std::ranges::any_of(All(), &PopupUI::IsShown); }

std::array<PopupUI*, 5> PopupManager::All() const {
  // A panel left out here would be neither hidden by `HidePopUps` nor seen by `IsAnyShown`.
  return {&panels.okPopup, &panels.okPopup2, &panels.buttonlessPopup, &panels.loadingPopup, &panels.twoButtonPopup};
}
