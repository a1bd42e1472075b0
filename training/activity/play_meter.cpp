/*
 * Keeps two clocks and a set of sample counters for one game, all of which stand still while
 * isInPlay says no. The headband's event drives SampleAttention, and two routines count the
 * seconds and the time played. CalculateBrainScore and BuildRecord then read what has gathered, so
 * they belong after the play and before the next start, which sets the counters to 0.
 */
#include "training/activity/play_meter.h"

#include "devices/managers/qhx_manager.h"
#include "devices/recording/eeg_recorder.h"
#include "training/activity/brain_score.h"
#include "training/activity/game_record.h"
#include "training/session/session_manager.h"

namespace {

constexpr int MIN_GOOD_CHANNELS = 2;

bool HasContact(const QHX_Manager& band) {
  int good = 0;
  for (int channel = 0; channel < static_cast<int>(EEG_CHANNELS); ++channel) good += band.GetChannelStatus(channel);
  return good >= MIN_GOOD_CHANNELS;
}

}  // namespace

void PlayMeter::OnEnable() {
  // AddUnique keeps a component that is enabled again from being called twice for one sample.
  if (QHX_Manager::instance) QHX_Manager::instance->rawdataGrabbed.AddUnique(*this, &PlayMeter::SampleAttention);
}

void PlayMeter::RemoveDependencies() {
  if (QHX_Manager::instance) QHX_Manager::instance->rawdataGrabbed.Remove(*this);
}

void PlayMeter::StartBrainScoreSampling(const Task* task, const std::string& dateTimeStarted) {
  // Cleared first, so that a game without a task does not put the previous game's recording into
  // its record.
  eegFile.clear();
  if (task) {
    const std::string folder = EEGRecorder::GetSavePath();
    const std::string name =
        TaskEegFileName(dateTimeStarted, SessionManager::instance->GetCurrentTaskIndex(), task->locationID);
    if (EEGRecorder::instance) EEGRecorder::instance->StartNewRecording(folder, name);
    eegFile = folder + name;
  }
  samplingBrainScore = true;
  totalFrameCounter = goodAttentionCounter = validSignalCounter = 0;
  RestartRoutine(secondCounter, CountSeconds());
}

void PlayMeter::StopBrainScoreSampling() {
  if (EEGRecorder::instance) EEGRecorder::instance->StopRecording();
  samplingBrainScore = false;
  secondCounter.Stop();
}

void PlayMeter::SampleAttention() {
  const QHX_Manager& band = *QHX_Manager::instance;
  // A sample without contact on at least two channels is left out altogether instead of counting
  // as inattentive. Both counters lie behind this test, so goodAttentionCounter can't exceed
  // validSignalCounter.
  if (!samplingBrainScore || !isInPlay() || !band.GetGoodBTConnection() || !HasContact(band)) return;
  ++validSignalCounter;
  if (band.GetAttention() >= attentionThreshold()) ++goodAttentionCounter;
}

int PlayMeter::CalculateBrainScore() const {
  return BrainScore(totalFrameCounter, validSignalCounter, goodAttentionCounter);
}

Routine PlayMeter::CountSeconds() {
  for (;;) {
    for (Seconds sum = 0; sum < 1;) {
      // Frames out of play add nothing, so a pause holds a half-played second where it is and does
      // not start it again.
      if (isInPlay()) sum += Time::Delta();
      co_await NextFrame();
    }
    e_OnSecondPlayed.Raise();
    ++totalFrameCounter;
    co_await NextFrame();
  }
}

void PlayMeter::StartTimePlayedCounter() {
  timePlayed = 0;
  RestartRoutine(timeCounter, CountTimePlayed());
}

Routine PlayMeter::CountTimePlayed() {
  for (;;) {
    if (isInPlay()) {
      // The session is looked up anew in each frame, and the game's own time goes on without one.
      const Handle<SessionManager> session = SessionManager::instance;
      if (session && !session->isDebugPlay) session->TimeElapsed += Time::Delta();
      timePlayed += Time::Delta();
    }
    co_await NextFrame();
  }
}

GameRecordPtr PlayMeter::BuildRecord(BrainTrainingSessionRecord::Game game, std::string dateTimeStarted,
                                     std::string dateTimeCompleted) const {
  SessionRecord::Summary summary{.dateTimeStarted = std::move(dateTimeStarted),
                                 .dateTimeCompleted = std::move(dateTimeCompleted),
                                 .isWithVudozIder = SessionRecord::VudozIderState::WITH_VUDOZIDER,
                                 .attachedFileFilename = eegFile};
  if (EEGRecorder* recorder = EEGRecorder::instance.Get()) {
    summary.averageAttention = static_cast<int>(recorder->AverageAttention());
    summary.averageRelaxation = static_cast<int>(recorder->AverageRelaxation());
    summary.averageHeartRate = static_cast<int>(recorder->AverageHeartRate());
    summary.averageSPO2 = static_cast<int>(recorder->AverageSPO2());
    summary.mentalState = recorder->GetMentalStateData();
  }
  // The cast drops the fraction: 59.9 seconds are recorded as 59.
  game.timeTaken = static_cast<int>(timePlayed);
  return std::make_shared<BrainTrainingSessionRecord>(std::move(summary), std::move(game));
}
