// A note or a coin that the player drags about the table, and the table's edges, which send it back.
#pragma once

#include "engine/ui/control.h"
#include "engine/widgets/image.h"
#include "foundation/transitions/tween_controller.h"

namespace BGame {

class MoneyObj final : public Component {
 public:
  enum class MoneyType { BILL, COIN, CENTAVO };

  struct Widgets {
    PointerArea& touch;
    Image& picture;
    // Shown, it holds the piece a little above the table.
    TweenController& lift;
    // The two areas that can take the finger.
    Widget& originalCollider;
    Widget& smallerCollider;
  };

  MoneyObj(MoneyType objectMoneyType, const Widgets& widgets) : objectMoneyType(objectMoneyType), widgets(widgets) {}

  // Whether any piece is held: only one can be at a time.
  static bool isDragging() { return static_cast<bool>(held); }
  bool selected() const { return held == this; }
  bool IsOutOfBounds() const { return outOfBounds; }

  void SetPicture(std::string picture) const { widgets.picture.picture = std::move(picture); }
  // Switching it off puts the piece down.
  void SetTouchable(bool touchable);
  void EnableCollider(bool enabled);
  void ChangetoSmallerCollider(bool condition);

  void RecordLastLocation() { objLastLocation = node().rect.position; }
  // In the window's pixels.
  void DragAction(Vec2 interactionLocation);
  // Takes the piece from the finger and glides it back to where its drag began.
  void BoundCollisionAction();
  void LeaveBounds();
  void StopGliding();
  void ReturnToLastPlace() { node().rect.position = objLastLocation; }
  // Puts the piece down where it is.
  void ResetMoneyValues();

  const MoneyType objectMoneyType;
  bool isRandomItem = false;
  Event<> e_OnPickedUp, e_OnDragged, e_OnPutDown;

 private:
  void OnCreate() override;
  void OnDisable() override;

  void PickUp(const Pointer& pointer);
  Routine GlideBack();

  static inline Handle<MoneyObj> held;

  Widgets widgets;
  Vec2 objLastLocation;
  // From the finger to the piece's middle, in pixels.
  Vec2 grip;
  bool colliderOn = true, usesSmallerCollider = false;
  bool outOfBounds = false;
  RoutineHandle boundCollCoroutine;
};

// One edge of the table. Its node reaches far outwards, so that no drag is fast enough to jump it.
class BoundsBehavior final : public Component {
 public:
  enum class pushDirection { NONE, UP, DOWN, LEFT, RIGHT };

  // The force is in world units.
  BoundsBehavior(pushDirection pushDir, float pushForce) : pushDir(pushDir), pushForce(pushForce) {}

  bool Touches(const MoneyObj& piece) const { return node().WorldBox().Overlaps(piece.node().WorldBox()); }
  void PushObject(Node& objecToPush) const;

 private:
  pushDirection pushDir;
  float pushForce;
};

}  // namespace BGame
