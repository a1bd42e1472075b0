/*
 * Runs the machine's phases and measures the runs of focus. `ChangeState` starts the initial
 * routine, which asks for `SUSTAINED`; from then on a loop picks one of the derived class's
 * routines after another until the end. `UpdateFocus` feeds that choice from outside, frame by
 * frame. Both phases share one routine handle, so starting the second replaces the first. The
 * fades and lerps below are the steps that derived routines are made of.
 */
#include "games/attention/sustained/game_base_c.h"

#include "platform/log.h"

namespace {

constexpr Seconds SUSTAINED_AFTER = 1, SOUND_FADE = 0.2f;

}  // namespace

void GameBaseC::ChangeState(STATE nextState) {
  struct GameStateActions {
    STATE state;
    const char* name;
    void (GameBaseC::*stateAction)();
  };
  // `NONE` has no row, so asking for it does nothing.
  constexpr GameStateActions STATE_SETS[] = {{STATE::INITIALIZE, "INITIALIZE", &GameBaseC::OnInitialize},
                                             {STATE::SUSTAINED, "SUSTAINED", &GameBaseC::OnSustained},
                                             {STATE::END, "END", &GameBaseC::OnEnd}};
  for (const GameStateActions& set : STATE_SETS) {
    if (set.state != nextState) continue;
    Log::Info("AttemptRun{}", set.name);
    (this->*set.stateAction)();
  }
}

void GameBaseC::ResetValues() {
  StopAllRoutines();
  longestSustainedAttn = totalSustainedAttn = 0;
  GameState = STATE::NONE;
}

void GameBaseC::UpdateFocus(bool focused) {
  isFocused = focused;
  if (focused) timer += Time::Delta();
  sustainedAttn = focused && timer >= SUSTAINED_AFTER;
  // A run counts from its first second on, and a shorter one when focus is lost. This must come
  // before the next line, which clears the timer.
  if (sustainedAttn || !focused) longestSustainedAttn = std::max(longestSustainedAttn, timer);
  // The exchange adds a run just once: three seconds go into the total on the first frame without
  // focus, and 0 on those after it.
  if (!focused) totalSustainedAttn += std::exchange(timer, 0);
}

void GameBaseC::OnInitialize() {
  // Asking again during the initial phase doesn't restart it. From any other state it begins a new
  // game.
  if (std::exchange(GameState, STATE::INITIALIZE) == STATE::INITIALIZE) return;
  timer = longestSustainedAttn = totalSustainedAttn = 0;
  sustainedAttn = false;
  RestartRoutine(CurrentStateRoutine, InitializeRoutine());
  SFX.volume = 0;
}

void GameBaseC::OnSustained() {
  if (std::exchange(GameState, STATE::SUSTAINED) != STATE::SUSTAINED)
    RestartRoutine(CurrentStateRoutine, OnSustainedRoutine());
}

void GameBaseC::OnEnd() {
  SFX.Stop();
  GameState = STATE::END;
  CurrentStateRoutine.Stop();
  // A run still going at the end is added here, before `OnTriggerEnd`, so that its listener finds
  // the full total.
  totalSustainedAttn += std::exchange(timer, 0);
  if (OnTriggerEnd) OnTriggerEnd();
}

Routine GameBaseC::OnSustainedRoutine() {
  Log::Info("RUN SUSTAINED ROUTINE");
  // The choice is made only between routines, so a change of focus or a pause waits for the
  // present one to return. One that took no frame would keep this loop from ever yielding.
  while (GameState != STATE::END) {
    if (IsWorking()) {
      co_await Work();
    } else if (isFocused && !paused) {
      co_await GetReady();
    } else {
      co_await WindDown();
    }
  }
}

Routine GameBaseC::StartSound() {
  if (!SFX.IsPlaying()) co_await TweenVolume(WORKING_VOLUME, SOUND_FADE);
}

Routine GameBaseC::StopSound() {
  if (!SFX.IsPlaying()) co_return;
  co_await TweenVolume(0, SOUND_FADE);
  SFX.Pause();
}

Routine GameBaseC::TweenVolume(float targetVolume, Seconds duration) {
  const float start = SFX.volume;
  if (!SFX.IsPlaying()) SFX.Play();
  for (Seconds elapsed = 0; elapsed < duration;) {
    elapsed += Time::Delta();
    SFX.volume = glm::mix(start, targetVolume, std::min(elapsed / duration, 1.f));
    // Stopping the source, not just muting it, lets the next `StartSound` see that it isn't
    // playing and fade in from 0.
    if (paused) {
      SFX.volume = 0;
      SFX.Stop();
      co_return;
    }
    co_await NextFrame();
  }
  SFX.volume = targetVolume;
}

Routine GameBaseC::LerpAxis(Node& part, int axis, float target, Seconds duration) {
  float& value = part.rect.position[axis];
  const float start = value;
  co_await Lerp(duration, [&](float t) { value = std::lerp(start, target, t); });
}

Routine GameBaseC::LerpOpacity(Groups groups, float targetOpacity, Seconds duration) {
  std::vector<float> starts;
  // Each group goes from its own opacity, and all arrive together.
  for (const OpacityGroup* group : groups) starts.push_back(group->alpha);
  co_await Lerp(duration, [&](float t) {
    for (size_t i = 0; i < groups.size(); ++i) groups[i]->alpha = std::lerp(starts[i], targetOpacity, t);
  });
}

Routine GameBaseC::Lerp(Seconds duration, std::function<void(float)> step) {
  for (Seconds elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
    // The wait adds nothing to `elapsed`, so a movement goes on from where the pause caught it.
    co_await Until([this] { return !paused; });
    step(elapsed / duration);
    co_await NextFrame();
  }
  // Lands exactly on the target, whatever the last frame's length. With a duration of 0 this is
  // the only step, and no frame passes.
  step(1);
}

Node& CopyPicture(const Image& original, Node& parent) {
  // Takes over the name, rectangle and picture, but not the colour.
  return AddNode<Image>(parent, original.node().name, original.node().rect, original.picture).node();
}
