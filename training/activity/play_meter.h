// Measures a game while it is in play: the time played, the headband's usable and attentive samples, and the EEG
// recording. The activity frame keeps one on its own node and builds the game's record from it.
#pragma once

#include <functional>
#include <string>

#include "data/records/tamsel_cycle_session_record.h"
#include "engine/core/component.h"

class Task;

class PlayMeter final : public Component {
 public:
  // The frame's state and its threshold are asked for anew at every sample, since games change both as they go.
  PlayMeter(std::function<bool()> isInPlay, std::function<float()> attentionThreshold)
      : isInPlay(std::move(isInPlay)), attentionThreshold(std::move(attentionThreshold)) {}

  // Counts from 0. With a task the EEG is recorded too, in a file named after the level's start.
  void StartBrainScoreSampling(const Task* task, const std::string& dateTimeStarted);
  void StopBrainScoreSampling();
  // Stops listening to the headband, ahead of leaving the scene.
  void RemoveDependencies();
  int CalculateBrainScore() const;

  // From 0. The time is added to the session's as well, unless that is in debug play.
  void StartTimePlayedCounter();
  void StopTimePlayedCounter() { timeCounter.Stop(); }

  // Completes the game's own results with the recorder's averages, the recording and the time played. This takes the
  // mental-state text from the recorder, so it can be done once for each game.
  GameRecordPtr BuildRecord(BrainTrainingSessionRecord::Game game, std::string dateTimeStarted,
                            std::string dateTimeCompleted) const;

  Seconds timePlayed = 0;
  // The path of the recording; empty without a task.
  std::string eegFile;
  int goodAttentionCounter = 0;
  int validSignalCounter = 0;
  // Whole seconds of play.
  int totalFrameCounter = 0;
  // After each second of play: the HUD's cue to show the attention.
  Event<> e_OnSecondPlayed;

 private:
  void OnEnable() override;
  void OnDisable() override { RemoveDependencies(); }

  void SampleAttention();
  Routine CountSeconds();
  Routine CountTimePlayed();

  const std::function<bool()> isInPlay;
  const std::function<float()> attentionThreshold;
  bool samplingBrainScore = false;
  RoutineHandle secondCounter, timeCounter;
};
