/*
 * Measures one ride and turns it into a record. Start works out the alert threshold, the expected
 * time and the distance to go, then launches two routines, one for time and heart rate, one for
 * metres. EndActivity leads to Finish, which stops the recording and both routines before
 * CreateSessionResult reads their totals, adds the record to the session's module data and starts
 * the upload.
 */
#include "city/ride/physical_training_activity.h"

#include "city/bicycle/bicycle.h"
#include "city/hud/direction_controller_ui.h"
#include "city/ride/city_navigation_manager.h"
#include "city/ride/interactable_location.h"
#include "data/accounts/account_manager.h"
#include "devices/connection/magene_connection_manager.h"
#include "devices/connection/vudozider_connection_manager.h"
#include "devices/managers/qhx_manager.h"
#include "devices/recording/eeg_recorder.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/mix_levels.h"
#include "foundation/startup/application_manager.h"
#include "foundation/util/system_helper.h"
#include "platform/strings.h"
#include "training/session/session_manager.h"

namespace {

// The heart rate counts as high above this share of 220 less the age.
constexpr float HEART_RATE_SHARE = 0.75f;
constexpr int HEART_RATE_AT_BIRTH = 220, ASSUMED_AGE = 35;
constexpr Seconds HIGH_HEART_RATE_GRACE = 2;
constexpr int SPARE_SECONDS = 60;
constexpr int PASSING_SCORE = 50;

std::string NowAsText() { return SystemHelper::DateTimeToString(Time::UtcNow()); }

}  // namespace

void PhysicalTrainingActivity::OnCreate() {
  instance = this;
  node().Add<RunningActivity>(RunningActivity::Kind::Ride, [this] { return !Paused(); });
}

void PhysicalTrainingActivity::Start() {
  if (const auto& headband = VudozIderConnectionManager::instance) {
    headband->AutoConnectEnabled = true;
    // A new link is silent until it is asked, and the heart-rate alert would watch a frozen value.
    headband->e_OnConnectSuccessful.Add(*this, [] { QHX_Manager::instance->SetReceiveEEG(true); });
  }
  if (const auto& sensor = MageneConnectionManager::instance) sensor->AutoConnectEnabled = true;
  // CountTimePlayed adds to the session's elapsed time only while this is off.
  SessionManager::instance->isDebugPlay = false;
  StartActivity();
  // EndActivity called before Start only sets the mark, since nothing was running yet, so the
  // finishing is done here.
  if (ended) Finish();
}

void PhysicalTrainingActivity::StartActivity() {
  started = true;
  if (QHX_Manager::instance) QHX_Manager::instance->SetReceiveEEG(true);
  CalculateRecommendedHeartRateThreshold();
  const int segments = bicycle.curPath->SegmentsTo(bicycle.DestinationPath(), CityNavigationManager::DestinationID());
  SetExpectedTimeTaken(segments);
  distanceLeft = segments * RoadNetwork::SEGMENT_LENGTH;
  // StartRecording builds its file name from this text, so it has to be set first.
  dateTimeStarted = NowAsText();
  if (!ApplicationManager::instance->CityExploreMode) StartRecording();
  RestartRoutine(timePlayedCounterCoroutine, CountTimePlayed());
  RestartRoutine(distanceCalculationCoroutine, CountDistance());
}

void PhysicalTrainingActivity::CalculateRecommendedHeartRateThreshold() {
  const UserProfile* profile = AccountManager::instance->GetUserProfile();
  const bool isKnown = profile && !ApplicationManager::instance->isDemo;
  const int age = isKnown ? SystemHelper::mmyyyyToAge(profile->GetBirthday()) : ASSUMED_AGE;
  // The fraction is dropped: for the assumed age, (220 - 35) * 0.75 = 138.75 becomes 138, and a
  // rate counts as high only above that.
  recommendedHeartRateThreshold = static_cast<int>((HEART_RATE_AT_BIRTH - age) * HEART_RATE_SHARE);
}

// Each segment takes 1 / (top speed * 0.6) seconds, so MaxSpeed() has to be in segments a second.
// If it were 0.1, ten segments would take 166.7 seconds, cut to 166, and the spare minute makes
// 226.
void PhysicalTrainingActivity::SetExpectedTimeTaken(int segments) {
  Seconds atTouchSpeed = 0;
  for (int segment = 0; segment < segments; ++segment)
    atTouchSpeed += 1 / (bicycle.MaxSpeed() * CityNavigationManager::CT_TAP_SPEED);
  expectedTimeTaken = static_cast<int>(atTouchSpeed) + SPARE_SECONDS;
}

// Counts afresh from the segment the bicycle is on now and replaces the earlier figure; if no
// location is found, the earlier figure stays.
void PhysicalTrainingActivity::CalculateExpectedTimeTaken(LocationID destinationLocId) {
  const InteractableLocation* location = CityNavigationManager::instance->FindLocationOrHome(destinationLocId);
  if (!location) return;
  SetExpectedTimeTaken(bicycle.curPath->SegmentsTo(location->GetLocationPath(), location->GetLocationID()));
  Log::Error("{} {}", LocationName(destinationLocId), expectedTimeTaken);
}

void PhysicalTrainingActivity::StartRecording() {
  const std::string folder = EEGRecorder::GetSavePath();
  // Windows does not allow colons in file names, and the time's text may hold them.
  const std::string fileName = fmt::format("Cycling_{}.csv", ReplaceAll(dateTimeStarted, ":", "-"));
  if (EEGRecorder::instance) EEGRecorder::instance->StartNewRecording(folder, fileName);
  eegFile = (Path(folder) / fileName).string();
}

Routine PhysicalTrainingActivity::CountTimePlayed() {
  for (;; co_await NextFrame()) {
    // A continue still goes through the loop's co_await, so a pause waits frame by frame instead
    // of spinning.
    if (Paused()) continue;
    WatchHeartRate();
    if (SessionManager& session = *SessionManager::instance; !session.isDebugPlay) session.TimeElapsed += Time::Delta();
    timePlayed += Time::Delta();
  }
}

Routine PhysicalTrainingActivity::CountDistance() {
  for (;; co_await NextFrame()) {
    if (!bicycle.CanMove || bicycle.WaitingForPath || Paused()) continue;
    // Cadence is per minute, hence the 60. A speed share that gives 60 turns a minute makes one
    // turn a second, or 1.9541 metres.
    const float wheelTurnsPerSecond = bicycle.SpeedPercentage() * Bicycle::MAX_CADENCE_POSSIBLE / 60;
    const float metres = Time::Delta() * (wheelTurnsPerSecond * WHEEL_PERIMETER);
    distanceCoveredInMeters += metres;
    // The metres come from wheel turns and the way from segment lengths, so the count may run out
    // before the arrival and is held at 0.
    distanceLeft = std::max(distanceLeft - metres, 0.f);
  }
}

void PhysicalTrainingActivity::WatchHeartRate() {
  // The last alert's time begins at 0, so the first 60 seconds of riding count as an interval too.
  // High readings within an interval are not added up, so an alert needs more than 2 further
  // seconds of them.
  if (timePlayed < timePlayedOnLastAlert + INTERVAL_BETWEEN_ALERTS || !QHX_Manager::instance) return;
  const bool isHigh = QHX_Manager::instance->GetHeartRate() > recommendedHeartRateThreshold;
  highHeartRateDuration = isHigh ? highHeartRateDuration + Time::Delta() : 0;
  if (highHeartRateDuration > HIGH_HEART_RATE_GRACE) {
    TriggerAlert();
    highHeartRateDuration = 0;
  }
}

void PhysicalTrainingActivity::TriggerAlert() {
  ++noOfAlerts;
  const CityNavigationManager& city = *CityNavigationManager::instance;
  city.alertUI->SetActive(true);
  city.directionControllerUI->ButtonInteraction(false);
  PlaySound("HeartAlert", mix::ALERT);
  // Riding time, not clock time, so a pause does not shorten the wait for the next alert.
  timePlayedOnLastAlert = timePlayed;
}

void PhysicalTrainingActivity::EndActivity() {
  if (!std::exchange(ended, true) && started) Finish();
}

void PhysicalTrainingActivity::Finish() {
  if (EEGRecorder::instance) EEGRecorder::instance->StopRecording();
  timePlayedCounterCoroutine.Stop();
  distanceCalculationCoroutine.Stop();
  if (!ApplicationManager::instance->isDemo && SessionManager::instance->moduleData) CreateSessionResult();
}

// Both limits are strict: a score of 50 fails, and so does a ride that takes exactly the expected
// time.
bool PhysicalTrainingActivity::IsPassed() const {
  return cyclingScore > PASSING_SCORE && timePlayed < static_cast<float>(expectedTimeTaken);
}

void PhysicalTrainingActivity::CreateSessionResult() {
  // Without a chosen junction there is nothing to divide by and the score stays 0. Two right out
  // of three give 66, as the fraction is dropped. IsPassed reads the score, so this comes before
  // the record is made.
  if (DirectionsSelected > 0)
    cyclingScore = static_cast<int>(static_cast<float>(CorrectDirectionsSelected) / DirectionsSelected * 100);
  EEGRecorder& recorder = *EEGRecorder::instance;
  const auto record = std::make_shared<PhysicalTrainingSessionRecord>(
      SessionRecord::Summary{.dateTimeStarted = dateTimeStarted,
                             .dateTimeCompleted = NowAsText(),
                             .averageAttention = static_cast<int>(recorder.AverageAttention()),
                             .averageRelaxation = static_cast<int>(recorder.AverageRelaxation()),
                             .averageHeartRate = static_cast<int>(recorder.AverageHeartRate()),
                             .averageSPO2 = static_cast<int>(recorder.AverageSPO2()),
                             .isWithVudozIder = SessionRecord::VudozIderState::WITH_VUDOZIDER,
                             .mentalState = recorder.GetMentalStateData(),
                             .attachedFileFilename = eegFile},
      PhysicalTrainingSessionRecord::Ride{.averageCadence = static_cast<int>(recorder.AverageCadence()),
                                          .noOfAlerts = noOfAlerts,
                                          .cyclingScore = cyclingScore,
                                          .expectedTimeTaken = expectedTimeTaken,
                                          .timeTaken = static_cast<int>(timePlayed),
                                          .isPassed = IsPassed()},
      distanceCoveredInMeters);

  SessionManager& session = *SessionManager::instance;
  BrainTrainingModuleData& module = *session.moduleData;
  // The module takes the record in first, so that the local saves below contain it.
  module.AddCyclingSessionToHistory(record);
  // The totals add what the record holds, so that today's sums and all time's are the same figures.
  module.AddTotalCyclingDuration(record->GetTimeTakenInSeconds());
  module.AddTotalDistanceTravelled(record->GetDistanceTravelled());
  module.SetOverallAverageCadence(record->GetCadence());
  module.AddTotalCyclingCompleted();

  // Either way, since a failed upload may leave the record waiting for the history.
  record->e_OnSaveToServerSuccessful.Add(session, &SessionManager::SaveModuleDataLocally);
  record->e_OnSaveToServerFailed.Add(session, &SessionManager::SaveModuleDataLocally);
  record->SaveToServer();
  // Once the upload has begun, so that the file holds the record as perhaps arriving (see SubmitGameRecord).
  session.SaveModuleDataLocally();
}
