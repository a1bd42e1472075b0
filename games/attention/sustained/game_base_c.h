// The machine of a sustained-attention scene. It times the player's runs of focus, and its kinds turn them into
// movement and sound: each gets ready in a run's first second, works from then on, and winds down when focus is lost.
#pragma once

#include "engine/widgets/groups.h"
#include "engine/widgets/image.h"
#include "foundation/audio/audio_source.h"

class GameBaseC : public Component {
 public:
  // `SUSTAINED` is the whole running phase, whether or not the player is focused at the moment.
  enum class STATE { NONE, INITIALIZE, SUSTAINED, END };

  static constexpr float WORKING_VOLUME = 0.153f;

  // To any state but `NONE`, which `ResetValues` gives.
  void ChangeState(STATE nextState);
  virtual void ResetValues();
  // Once in each frame of play.
  void UpdateFocus(bool focused);
  bool IsWorking() const { return GameState == STATE::SUSTAINED && sustainedAttn && !paused; }

  AudioSource& SFX;
  STATE GameState = STATE::NONE;
  Action OnTriggerEnd;
  bool paused = false;
  // The total is of the runs that have ended. The end of the game ends the last.
  Seconds longestSustainedAttn = 0, totalSustainedAttn = 0;

 protected:
  using Groups = std::vector<OpacityGroup*>;

  explicit GameBaseC(AudioSource& sfx) : SFX(sfx) {}

  virtual void OnInitialize();
  // Ends by asking for `SUSTAINED`.
  virtual Routine InitializeRoutine() = 0;
  // One of these is chosen afresh whenever the last has finished. Each takes at least a frame.
  virtual Routine Work() = 0;
  virtual Routine GetReady() = 0;
  virtual Routine WindDown() = 0;

  // These two do nothing when the sound is already as wanted.
  Routine StartSound();
  Routine StopSound();
  // A pause silences the sound and ends the fade.
  Routine TweenVolume(float targetVolume, Seconds duration);
  // These wait during a pause.
  Routine LerpPositionX(Node& part, float targetX, Seconds duration) { return LerpAxis(part, 0, targetX, duration); }
  Routine LerpPositionY(Node& part, float targetY, Seconds duration) { return LerpAxis(part, 1, targetY, duration); }
  Routine LerpOpacity(Groups groups, float targetOpacity, Seconds duration);

 private:
  void OnSustained();
  void OnEnd();
  Routine OnSustainedRoutine();
  Routine LerpAxis(Node& part, int axis, float target, Seconds duration);
  Routine Lerp(Seconds duration, std::function<void(float)> step);

  RoutineHandle CurrentStateRoutine;
  bool isFocused = false;
  // The length of the present run, and whether that has reached a second.
  Seconds timer = 0;
  bool sustainedAttn = false;
};

// An active copy of a picture, with its name and rectangle.
Node& CopyPicture(const Image& original, Node& parent);
