#include "foundation/transitions/tweened_object.h"

TweenedObject& TweenedObject::AddTo(Node& node, TweenSettings settings) {
  node.Add<TweenController>(std::move(settings));
  return node.Add<TweenedObject>();
}

void TweenedObject::OnEnable() {
  if (overrideLastSetActiveCommandCalled || !lastSetActiveCommandCalled) SetActive(true);
}

void TweenedObject::SetActive(bool active) {
  lastSetActiveCommandCalled = active;
  transitioning = true;
  LogMoment();
  if (active) {
    actionBeforeShowTransition.Raise();
    node().SetActive(true);
    GetTweenController().OnShow(nullptr, 0, Guarded([this] { EndShow(); }));
  } else {
    actionBeforeHideTransition.Raise();
    GetTweenController().OnHide(nullptr, 0, Guarded([this] { EndHide(); }));
  }
}

void TweenedObject::EndShow() {
  if (!lastSetActiveCommandCalled) SetActive(false);
  transitioning = false;
  LogMoment();
}

void TweenedObject::EndHide() {
  lastSetActiveCommandCalled ? SetActive(true) : node().SetActive(false);
  transitioning = false;
}

void TweenedObject::LogMoment() const { Log::Error("{} {:.2f}", node().name, Time::Now()); }
