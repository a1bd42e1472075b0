// Needle threading's arithmetic: its levels, the thread's swing and the needle's eye. Lengths are in world units.
#pragma once

#include "platform/clock.h"
#include "training/session/level_table.h"

namespace NeedleThreading {

inline constexpr int ROUNDS = 10;
// The heights of the thread, in its parent, that go through the eye.
inline constexpr float MIN_HEIGHT = -1.09f, MAX_HEIGHT = 0.16f;

constexpr bool IsHit(float threadRectPosY) { return threadRectPosY >= MIN_HEIGHT && threadRectPosY <= MAX_HEIGHT; }

// One round.
struct TailorShopLevelRow {
  // The points for a hit. A miss costs nothing, whatever `decrement` says.
  int increment, decrement;
  float focusedthreadSpeed, unfocusedthreadSpeed;
  // A level takes this from its last round, and the next from its first.
  float attentionThreshold;
  int correctRoundsToPass;
};

Result<LevelTable<TailorShopLevelRow>> LoadLevels();

// The thread chases a point that swings about a centre. Focus narrows the swing and slows the chase.
struct Swing {
  // Gives the thread's height after that time. Both heights are from the centre.
  float Advance(float height, bool focused, const TailorShopLevelRow& round, Seconds delta);

  float rotationRadius = 2;
  float threadSpeed = 1;
  // In radians.
  float angle = 0;
};

}  // namespace NeedleThreading
