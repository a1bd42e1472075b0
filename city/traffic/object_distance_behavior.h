// Switches an object's meshes and sound off while it is far from the bicycle. The city does not start the check:
// meshes have a range of their own, which costs less and never lags.
#pragma once

#include "foundation/audio/audio_source.h"

class Bicycle;

class ObjectDistanceBehavior final : public Component {
 public:
  explicit ObjectDistanceBehavior(float distanceAmountLimit, AudioClip engineStart = {})
      : distanceAmountLimit(distanceAmountLimit), engineStart(std::move(engineStart)) {}

  void StartCheck(Bicycle& bicycle);
  void EnableObject(bool condition);

  float distanceAmountLimit;
  bool isVisible = true;
  // What a traffic car on the same node plays when it moves off.
  AudioClip engineStart;
  // Shown while near.
  Handle<Node> disableObject;

 private:
  Routine CheckDistance(Handle<Bicycle> bicycle);

  RoutineHandle checking;
};
