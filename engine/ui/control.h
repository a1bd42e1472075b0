// A widget that answers the finger and the keys. A press goes to the controls of the nearest node that has any, from
// the one touched upwards, and a drag to the nearest that wants one, which takes the press away from the other.
#pragma once

#include "engine/ui/widget.h"
#include "platform/display/input_event.h"

// In the window's pixels. `Node::WorldToLocal` and `Node::SetWorldPosition` take these.
struct Pointer {
  Vec2 position;
  Vec2 pressPosition;
  // Since the last call of the same drag.
  Vec2 delta;
};

class Control : public Widget {
 public:
  Control() { catchesPointer = true; }

  // Also false inside an opacity group that is not interactable.
  bool IsInteractable() const;
  bool IsPressed() const { return pressed; }
  bool IsSelected() const;
  // Keys go to the selected control.
  void Select();

  bool interactable = true;
  Event<Pointer> e_OnPointerDown, e_OnPointerUp;
  // Lifted over the node that was pressed, and not dragged in between.
  Event<Pointer> e_OnTap;
  Event<> e_OnPointerEnter, e_OnPointerExit;
  Event<> e_OnSelect, e_OnDeselect;

 private:
  friend class Input;

  // One that only watches (for a hover colour, say) leaves the press to its ancestors as well.
  virtual bool TakesPress() const { return true; }
  // Reached with the Tab key, and selected by a press.
  virtual bool TakesFocus() const { return false; }
  virtual bool TakesText() const { return false; }
  virtual bool TakesDrag() const { return false; }

  virtual void OnPress(const Pointer&) {}
  virtual void OnTap(const Pointer&) {}
  virtual void OnDragBegin(const Pointer&) {}
  virtual void OnDrag(const Pointer&) {}
  virtual void OnDragEnd(const Pointer&, bool /*cancelled*/) {}
  virtual bool OnScroll(float /*notches*/) { return false; }
  virtual void OnKey(const InputEvent&) {}
  virtual void OnSelection(bool /*selected*/) {}
  // Asked of a control's ancestors when the keys have selected it.
  virtual void Reveal(const Node& /*descendant*/) {}

  bool pressed = false;
};

// A control that is only its events: a game piece, a swipe area, a backdrop that closes a panel.
class PointerArea : public Control {
 public:
  explicit PointerArea(bool draggable = false) : draggable(draggable) {}

  bool draggable;
  bool onlyWatches = false;
  Event<Pointer> e_OnDragBegin, e_OnDrag, e_OnDragEnd;
  // In place of `e_OnDragEnd`, when the touch was taken away or the area stopped being interactable.
  Event<> e_OnDragCancelled;
  Event<float> e_OnScroll;
  bool takesScroll = false;

 private:
  bool TakesPress() const override { return !onlyWatches; }
  bool TakesDrag() const override { return draggable; }
  void OnDragBegin(const Pointer& pointer) override { e_OnDragBegin.Raise(pointer); }
  void OnDrag(const Pointer& pointer) override { e_OnDrag.Raise(pointer); }
  void OnDragEnd(const Pointer& pointer, bool cancelled) override;
  bool OnScroll(float notches) override;
};
