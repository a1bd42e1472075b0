/*
 * Carries one piece through a drag: a press picks it up, pointer moves shift it by the grip taken
 * at the press, and the release puts it down. The static `held` says which piece is in hand and
 * gates the later steps. Contact with an edge ends the drag and glides the piece back to where it
 * was picked up, and `outOfBounds` refuses a new press meanwhile.
 */
#include "games/shopping/shopping_list/money/money_obj.h"

#include "engine/ui/canvas.h"
#include "foundation/audio/audio_manager.h"

namespace BGame {
namespace {

constexpr Seconds GLIDE_TIME = 0.5f;
// In the order of `pushDirection`.
constexpr Vec2 PUSHES[] = {{0, 0}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}};

}  // namespace

void MoneyObj::OnCreate() {
  RecordLastLocation();
  widgets.touch.e_OnPointerDown.Add(*this, &MoneyObj::PickUp);
  widgets.touch.e_OnDrag.Add(*this, [this](const Pointer& pointer) { DragAction(pointer.position); });
  // Also raised for a touch that was cancelled.
  widgets.touch.e_OnPointerUp.Add(*this, &MoneyObj::ResetMoneyValues);
}

void MoneyObj::OnDisable() {
  // `held` is shared by all pieces: left set, it would keep `isDragging()` true and block the next
  // pick-up. No put-down event is raised here.
  if (selected()) held = nullptr;
  StopGliding();
}

void MoneyObj::SetTouchable(bool touchable) {
  widgets.touch.interactable = touchable;
  if (!touchable) ResetMoneyValues();
}

void MoneyObj::EnableCollider(bool enabled) {
  colliderOn = enabled;
  widgets.originalCollider.catchesPointer = colliderOn && !usesSmallerCollider;
  widgets.smallerCollider.catchesPointer = colliderOn && usesSmallerCollider;
}

void MoneyObj::ChangetoSmallerCollider(bool condition) {
  usesSmallerCollider = condition;
  EnableCollider(colliderOn);
}

void MoneyObj::PickUp(const Pointer& pointer) {
  if (outOfBounds || isDragging()) return;
  StopGliding();
  held = this;
  // Keeps the piece from jumping to the finger: pressed at x 110 with its middle at 100, the grip
  // is -10, and a finger at 210 puts the piece at 200.
  grip = node().WorldPosition() - pointer.position;
  RecordLastLocation();
  PlaySound(objectMoneyType == MoneyType::BILL ? "MoneySelectBill" : "MoneySelectCoin");
  node().BringToFront();
  widgets.lift.ResetActions();
  widgets.lift.OnShow();
  e_OnPickedUp.Raise();
}

void MoneyObj::DragAction(Vec2 interactionLocation) {
  if (!selected()) return;
  node().SetWorldPosition(interactionLocation + grip);
  e_OnDragged.Raise();
}

void MoneyObj::ResetMoneyValues() {
  if (!selected()) return;
  // Cleared before the event is raised, so that a listener already finds no piece in hand.
  held = nullptr;
  ChangetoSmallerCollider(false);
  widgets.lift.ResetActions();
  widgets.lift.OnHide();
  e_OnPutDown.Raise();
}

void MoneyObj::BoundCollisionAction() {
  // Put down first, or further drag events would fight the glide.
  ResetMoneyValues();
  outOfBounds = true;
  RestartRoutine(boundCollCoroutine, GlideBack());
}

void MoneyObj::LeaveBounds() {
  outOfBounds = false;
  ChangetoSmallerCollider(true);
}

void MoneyObj::StopGliding() {
  boundCollCoroutine.Stop();
  outOfBounds = false;
}

Routine MoneyObj::GlideBack() {
  const Vec2 from = node().rect.position;
  co_await Over(
      GLIDE_TIME, [&](float t) { node().rect.position = glm::mix(from, objLastLocation, t); }, TimeBase::Play);
  LeaveBounds();
}

void BoundsBehavior::PushObject(Node& objecToPush) const {
  objecToPush.rect.position += PUSHES[static_cast<int>(pushDir)] * pushForce * Canvas::UNITS_PER_WORLD_UNIT;
}

}  // namespace BGame
