/*
 * Decides whether a control may answer at all, and turns a pointer area's drag end and scrolling
 * into events.
 */
#include "engine/ui/control.h"

#include "engine/ui/input.h"
#include "engine/widgets/groups.h"

bool Control::IsInteractable() const {
  if (!interactable || !IsActiveAndEnabled()) return false;
  // Starts at the control's own node, so a group there counts as well.
  for (const Node* above = &node(); above; above = above->parent())
    if (const auto* group = above->Get<OpacityGroup>(); group && !group->interactable) return false;
  return true;
}

bool Control::IsSelected() const { return Input::Selected() == this; }

void Control::Select() { Input::Select(this); }

void PointerArea::OnDragEnd(const Pointer& pointer, bool cancelled) {
  if (cancelled) {
    e_OnDragCancelled.Raise();
  } else {
    e_OnDragEnd.Raise(pointer);
  }
}

bool PointerArea::OnScroll(float notches) {
  if (takesScroll) e_OnScroll.Raise(notches);
  // False lets Input::Scroll offer the notches to the next control up.
  return takesScroll;
}
