/*
 * Turns queued input events into calls on controls. Deliver first drops a drag or selection whose
 * control is no longer interactable, then passes each event to Apply. A touch goes from Press
 * through Move, where TryBeginDrag may give it to a single control, to Release, which reports a
 * drag end or taps. Handlers run in the midst of this and can change the shared lists of pressed
 * and hovered controls, so the loops go over copies.
 */
#include "engine/ui/input.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/screen.h"

namespace {

// As a share of the window's height. An unsteady finger must not turn a tap into a drag.
constexpr float DRAG_THRESHOLD = 14 / 800.f;

// The enabled controls of the node and of its ancestors, the nearest first.
std::vector<Handle<Control>> ControlsFrom(const Node* node) {
  std::vector<Handle<Control>> controls;
  for (; node; node = node->parent())
    for (const auto& component : node->components())
      if (auto* control = dynamic_cast<Control*>(component.get()); control && control->IsActiveAndEnabled())
        controls.emplace_back(control);
  return controls;
}

// In view, or in a mask that can be scrolled to show it, and not behind something else.
bool CanBeReached(const Screen::Placed& placed) {
  const Box visible = placed.VisibleBox();
  // With nothing in view, the middle of the clip is tested instead, to learn whether the mask
  // itself is covered.
  const Node* hit = Screen::Current().HitTest(visible.IsEmpty() ? placed.state.clip.Center() : visible.Center());
  if (!hit) return false;
  if (!visible.IsEmpty()) return hit->IsWithin(*placed.node);
  // The control is scrolled out of view, so the hit cannot be on it; a hit in the same canvas is
  // enough.
  return hit->GetInParents<Canvas>() == placed.node->GetInParents<Canvas>();
}

// A popup may have opened over the control that has the keys.
bool IsCovered(const Control& control) {
  // Tests only the centre of the control. A hit on one of its descendants still counts as the
  // control.
  const Node* hit = Screen::Current().HitTest(control.node().WorldBox().Center());
  return !hit || !hit->IsWithin(control.node());
}

}  // namespace

Input& Input::Current() { return *Engine::Current().input; }

Control* Input::Selected() { return Current().selected.Get(); }

bool Input::IsTyping() { return Selected() && Selected()->TakesText(); }

const Node* Input::NodeSelectedByKey() const {
  // A text field is left out even when the keys selected it.
  return selected && selectedByKey && !selected->TakesText() ? &selected->node() : nullptr;
}

void Input::Select(Control* control) {
  Input& input = Current();
  // Cleared even when the selection stays the same, so a press on a control chosen by key ends its
  // key selection.
  input.selectedByKey = false;
  // The new selection is stored before any handler runs, so handlers already see it through
  // Selected.
  const Handle<Control> previous = std::exchange(input.selected, control);
  if (previous == control) return;
  if (previous) {
    previous->OnSelection(false);
    previous->e_OnDeselect.Raise();
  }
  // A deselect handler may have selected something else, in which case this control must not be
  // told that it was selected.
  if (control && input.selected == control) {
    control->OnSelection(true);
    control->e_OnSelect.Raise();
  }
}

// Collects the controls that can take the focus in the order of Screen::Flatten and selects the
// one after the current. With A, B, C and C selected, it wraps round to A, but returns false if
// `textFieldsOnly` is set.
bool Input::SelectNext(bool backwards, bool textFieldsOnly) {
  std::vector<Control*> order;
  for (const Screen::Placed& placed : Screen::Current().Flatten()) {
    for (const auto& component : placed.node->components()) {
      auto* control = dynamic_cast<Control*>(component.get());
      if (!control || !control->TakesFocus() || !control->IsInteractable()) continue;
      if ((!textFieldsOnly || control->TakesText()) && CanBeReached(placed)) order.push_back(control);
    }
  }
  if (backwards) std::ranges::reverse(order);
  auto next = std::ranges::find(order, Selected());
  // When the current selection is not in the list, the first entry is taken, which is the last
  // control when going backwards.
  next = next == order.end() ? order.begin() : next + 1;
  if (next == order.end() && !textFieldsOnly) next = order.begin();
  if (next == order.end()) return false;

  Control& control = **next;
  Select(&control);
  // Must follow Select, which clears this flag.
  Current().selectedByKey = true;
  // Lets the ancestors bring the control into view, since CanBeReached also admits controls that
  // are scrolled out of sight.
  for (const Handle<Control>& above : ControlsFrom(control.node().parent())) above->Reveal(control.node());
  return true;
}

// Clears the record of this frame's input first, so that record lasts until the next call.
void Input::Deliver() {
  thisFrame = {};
  if (dragged && !dragged->IsInteractable()) Release(true);
  if (selected && !selected->IsInteractable()) Select(nullptr);
  // The queue is emptied before the loop, so an event queued by a handler waits for the next call.
  for (const InputEvent& event : std::exchange(queue, {})) Apply(event);
}

void Input::Apply(const InputEvent& event) {
  using enum InputEvent::Type;
  switch (event.type) {
    case PointerDown:
      // A second press without a lift in between cancels the first.
      Release(true);
      pointer = {event.position, event.position};
      return Press();
    case PointerMove: return Move(event.position);
    // Moving first makes the final position count; it may even begin a drag that Release then
    // ends.
    case PointerUp: Move(event.position); return Release(false);
    case PointerCancel:
    case Quit: return Release(true);
    case Scroll: return this->Scroll(event.scroll);
    case KeyDown: return PressKey(event);
    case KeyUp: heldKeys.erase(event.key); return;
    case Text:
    case Composition:
      if (IsTyping() && !IsCovered(*selected)) selected->OnKey(event);
      return;
    case FocusLost:
      Release(true);
      // Forgetting the held keys makes the next KeyDown of each count as a new press, even if its
      // KeyUp never came.
      heldKeys.clear();
      return Engine::Current().SetFocus(false);
    case FocusGained: return Engine::Current().SetFocus(true);
  }
}

void Input::Press() {
  pointerDown = thisFrame.pointerWentDown = true;
  touched = Screen::Current().HitTest(pointer.position);
  Hover(touched.Get());

  const Node* taker = nullptr;
  Control* focus = nullptr;
  for (const Handle<Control>& control : ControlsFrom(touched.Get())) {
    // The press goes to every control of the taker's node and to the watchers below it, but no
    // further up.
    if (taker && taker != &control->node()) break;
    if (control->TakesPress()) taker = &control->node();
    // Checked after the taker is set, so a disabled button still keeps the press from its
    // ancestors.
    if (!control->IsInteractable()) continue;
    pressed.push_back(control);
    if (control->TakesFocus() && !focus) focus = control.Get();
  }
  // Without a control that takes focus this is null, and the press clears the selection.
  Select(focus);
  for (const Handle<Control>& control : Controls(pressed)) {
    // A handler may lead to Release, which empties `pressed`; the controls left in this copy must
    // then get no press.
    if (!pointerDown) break;
    control->pressed = true;
    control->OnPress(pointer);
    control->e_OnPointerDown.Raise(pointer);
  }
}

void Input::Move(Vec2 position) {
  if (position == pointer.position) return;
  pointer.delta = position - std::exchange(pointer.position, position);
  // When a drag begins here, OnDrag follows OnDragBegin within the same move. Hovering stands
  // still during a drag.
  if (pointerDown && !dragged) TryBeginDrag();
  if (dragged) {
    dragged->OnDrag(pointer);
  } else {
    Hover(Screen::Current().HitTest(position));
  }
}

void Input::TryBeginDrag() {
  // In a window 1080 pixels high the finger has to travel 18.9 pixels.
  if (glm::distance(pointer.position, pointer.pressPosition) < DRAG_THRESHOLD * Screen::Size().y) return;
  // Searches from the node that was first touched, not from the one now under the pointer. If no
  // control wants the drag, the press stays and can still become a tap.
  for (const Handle<Control>& control : ControlsFrom(touched.Get())) {
    if (!control->TakesDrag() || !control->IsInteractable()) continue;
    dragged = control;
    // Only controls on the dragged node stay pressed; the others get their pointer up and lose the
    // tap.
    LiftPress(&control->node());
    // Covers the whole way since the press, so something moved by `delta` does not lag behind by
    // the threshold.
    pointer.delta = pointer.position - pointer.pressPosition;
    return control->OnDragBegin(pointer);
  }
}

void Input::Release(bool cancelled) {
  // Makes a repeated release do nothing, such as a PointerUp that follows a cancel.
  if (!std::exchange(pointerDown, false)) return;
  // Copied because LiftPress empties the list, while the taps below still need it.
  const Controls released = pressed;
  const Handle<Control> dropped = std::exchange(dragged, {});
  // Stays null after a drag or a cancel, which rules out every tap below.
  const Node* hit = cancelled || dropped ? nullptr : Screen::Current().HitTest(pointer.position);
  LiftPress(nullptr);
  if (dropped) dropped->OnDragEnd(pointer, cancelled);
  for (const Handle<Control>& control : released) {
    // A pointer up or an earlier tap may have destroyed or disabled the control, so each is
    // checked again just before its tap.
    if (!hit || !control || !hit->IsWithin(control->node()) || !control->IsInteractable()) continue;
    control->OnTap(pointer);
    control->e_OnTap.Raise(pointer);
  }
}

// Ends the press for all controls except those on `keptOn`; null ends it for all. The list is
// swapped out first, and the kept ones are put back.
void Input::LiftPress(const Node* keptOn) {
  for (const Handle<Control>& control : std::exchange(pressed, {})) {
    if (control && &control->node() == keptOn) {
      pressed.push_back(control);
    } else if (control) {
      control->pressed = false;
      control->e_OnPointerUp.Raise(pointer);
    }
  }
}

// Compares the old and new chains of controls, so moving between two buttons of one panel raises
// nothing on the panel. Exits come before enters, and a null `hit` leaves everything.
void Input::Hover(const Node* hit) {
  const Controls now = ControlsFrom(hit), before = std::exchange(hovered, now);
  for (const Handle<Control>& control : before)
    if (control && std::ranges::count(now, control) == 0) control->e_OnPointerExit.Raise();
  for (const Handle<Control>& control : now)
    if (std::ranges::count(before, control) == 0) control->e_OnPointerEnter.Raise();
}

// Offers the notches from the nearest control upwards until one accepts them.
void Input::Scroll(float notches) const {
  for (const Handle<Control>& control : ControlsFrom(Screen::Current().HitTest(pointer.position)))
    if (control->IsInteractable() && control->OnScroll(notches)) return;
}

void Input::PressKey(const InputEvent& event) {
  // A repeated KeyDown is not recorded again until its KeyUp, and keys pressed while typing are
  // not recorded at all.
  if (!IsTyping() && heldKeys.insert(event.key).second) thisFrame.keysDown.insert(event.key);
  if (event.key == Key::Tab) {
    SelectNext(event.shift);
  } else if (selected && (selectedByKey || IsTyping()) && !IsCovered(*selected)) {
    selected->OnKey(event);
  }
}
