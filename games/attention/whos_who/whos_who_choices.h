// The chips of a description round: one for each character and a decoy, on a bar from which the finger drags them.
#pragma once

#include "engine/ui/control.h"
#include "engine/ui/layout.h"
#include "games/attention/whos_who/whos_who_item_manager.h"

// A chip. Its node's parent is the pooled object, which keeps the chip's place on the bar while it is away.
class WhosWhoDescriptionChoiceProperties final : public Component {
 public:
  struct Widgets {
    Label& text;
    // What must touch a character. Small enough never to touch two.
    Node& collider;
    Lifted& lifted;
    Node& glow;
  };

  explicit WhosWhoDescriptionChoiceProperties(const Widgets& widgets) : text(widgets.text), ui(widgets) {}

  void PickUp();
  // In the window's pixels.
  void DragAction(Vec2 interactionLocation) const { node().SetWorldPosition(interactionLocation); }
  void LetGo() { SetSelected(false); }
  void ReturnToLastPlace() const { node().rect.position = objLastLocation; }
  void ResetValues();
  void SetID(int id) { _itemID = id; }

  bool selected() const { return _selected; }
  int itemID() const { return _itemID; }
  Node& PooledObject() const { return *node().parent(); }
  const Node& Collider() const { return ui.collider; }

  Label& text;

 private:
  void OnCreate() override;
  void SetSelected(bool value);

  Widgets ui;
  bool _selected = false;
  int _itemID = 0;
  Vec2 objLastLocation{};
};

class WhosWhoDescriptionChoiceManager final : public Component {
 public:
  using Chip = WhosWhoDescriptionChoiceProperties;

  static constexpr PoolType CHIP_POOL = PoolType::PoolObject2;

  struct Widgets {
    // Lies round and under the bar, so that a finger that lands beside a chip and slides onto it takes it too.
    PointerArea& table;
    // On the node that holds the bar and its hint, which is active only while there are chips.
    TweenController& tray;
    Row& descriptionChoiceContainer;
    float defaultSpacing;
    // For each character beyond the first.
    float spacingIncrement = 200;
    // What stands in the bar where a chip was used up, as large as a chip's place.
    std::function<Node&(Node& bar)> addGap;
  };

  WhosWhoDescriptionChoiceManager(const WhosWhoItemManager& items, const Widgets& widgets)
      : itemManager(items), ui(widgets) {}

  void GenerateDescriptionChoices(int descRound);
  // Also lets go of a chip that is being dragged.
  void ResetDescriptionChoices();
  bool isDragging() const { return held != nullptr; }

  // Those already used up are inactive.
  std::vector<Chip*> descriptionChoicesList;
  // The finger has let go of a chip, which is still where it was dropped.
  Event<Chip*> e_OnDropped;

 private:
  void OnCreate() override;
  void Update() override;

  void LayOutChips(int descRound);
  Chip& AddChip(std::string text);
  bool AreAllTextsEqual() const;
  void TryPickUp(Vec2 finger);
  void Drop();
  void PutBack();
  void KeepPlace(size_t index);

  const WhosWhoItemManager& itemManager;
  Widgets ui;
  Chip* held = nullptr;
  // Hold the places of the chips used up, so that the others stay where the finger expects them.
  std::vector<Handle<Node>> gaps;
};
