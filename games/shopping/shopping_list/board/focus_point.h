// The flower that the player concentrates on. It hides an entry of the list, or the goods on offer.
#pragma once

#include "games/shopping/shopping_list/transitions.h"

namespace BGame {

struct FocusPoint {
  // Pops up after a moment.
  void Open(Action then = {}) const;
  // `missed` flashes the word for it. `then` runs when that, or else the flower, has gone.
  void Close(bool missed, const Action& then) const;
  void Reset() const;

  TweenController& focusPointImage;
  TweenController& missedText;
  Node& RippleObj;
};

}  // namespace BGame
