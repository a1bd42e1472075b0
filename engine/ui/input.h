// The finger and the keys: their state for this frame, and their way to the controls. There is one pointer.
#pragma once

#include <set>

#include "engine/ui/control.h"

class Input {
 public:
  static Input& Current();

  // These hold wherever the finger is, over a control or not.
  static bool IsPointerDown() { return Current().pointerDown; }
  static bool PointerWentDown() { return Current().thisFrame.pointerWentDown; }
  static Vec2 PointerPosition() { return Current().pointer.position; }
  // What the finger went down on last, whether or not a control took it. Null over nothing.
  static const Node* PressedNode() { return Current().touched.Get(); }
  // For shortcuts: false while a text field has the keys.
  static bool KeyWentDown(Key key) { return Current().thisFrame.keysDown.contains(key); }
  static bool IsAnyKeyHeld() { return !Current().heldKeys.empty(); }
  static bool IsTyping();

  static Control* Selected();
  // Null selects nothing.
  static void Select(Control* control);
  // Selects the next control in view, or only the next text field. False when there is none.
  static bool SelectNext(bool backwards = false, bool textFieldsOnly = false);
  // Ends the press or drag in progress without a tap or a drop.
  static void CancelPointer() { Current().Release(true); }

  // The event takes effect at the start of the next frame.
  void Post(InputEvent event) { queue.push_back(std::move(event)); }
  void Deliver();
  const Node* NodeSelectedByKey() const;

 private:
  using Controls = std::vector<Handle<Control>>;

  struct FrameState {
    bool pointerWentDown = false;
    std::set<Key> keysDown;
  };

  void Apply(const InputEvent& event);
  void Press();
  void Move(Vec2 position);
  void TryBeginDrag();
  void Release(bool cancelled);
  void LiftPress(const Node* keptOn);
  void Hover(const Node* hit);
  void Scroll(float notches) const;
  void PressKey(const InputEvent& event);

  std::vector<InputEvent> queue;
  FrameState thisFrame;
  std::set<Key> heldKeys;
  Pointer pointer;
  bool pointerDown = false;
  Handle<Node> touched;
  Controls pressed, hovered;
  Handle<Control> dragged, selected;
  bool selectedByKey = false;
};
