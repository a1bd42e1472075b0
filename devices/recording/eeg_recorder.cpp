/*
 * Samples the band and the cadence sensor once a second while a recording runs. Update decides
 * when a second is due or when the activity has gone, and RecordSecond passes each sample to the
 * averages, to the text in memory and to the two files. Each file is an optional that is emptied
 * on its first failed write, so later writes to it do nothing while the other outputs go on.
 * QHX_Manager must exist before a recording starts, whereas MGS_Manager may be absent.
 */
#include "devices/recording/eeg_recorder.h"

#include "data/store/local_data_system.h"
#include "data/store/sign_in_service.h"
#include "devices/managers/mgs_manager.h"
#include "devices/managers/qhx_manager.h"
#include "devices/recording/recording_format.h"
#include "foundation/startup/application_manager.h"
#include "foundation/util/system_helper.h"
#include "platform/storage/disk_room.h"
#include "platform/strings.h"

namespace {

constexpr char MENTAL_STATE_FILE[] = "msdata.txt";
constexpr char NOBODY[] = "_";
constexpr Seconds SAMPLE_PERIOD = 1;

}  // namespace

std::string EEGRecorder::GetSavePath() {
  return LocalDataSystem::GetEEGFolderPath(SignedInToken() ? SignedInEmail() : NOBODY);
}

void EEGRecorder::StartNewRecording(const std::string& folder, const std::string& fileName) {
  // Stopping comes first because it closes the old files and deletes those of a demo. A failure
  // there still counts for the old recording, since failureReported is cleared only afterwards.
  StopRecording();
  recording = true;
  failureReported = false;
  means = {};
  startTime = nextSecond = Time::Now();
  mentalStateText.clear();
  // Without a running activity the optional stays empty, and Update then leaves the recording to
  // be ended by StopRecording. With one, the handle turns null when the activity goes, and that
  // ends the recording.
  if (RunningActivity::newest) activity = RunningActivity::newest;

  mentalStateFilePath = Path(folder) / MENTAL_STATE_FILE;
  mentalStateData = Open(mentalStateFilePath);
  // A file that could not be replaced holds an earlier activity's readings.
  if (!mentalStateData) mentalStateFilePath.clear();
  rawEEGTablePath = Path(folder) / fileName;
  const std::string header =
      EEGTableHeader(QHX_Manager::instance->GetConnectedKBVersion(), QHX_Manager::PACKET_SAMPLES);
  // The path must be set before this test, which measures the room for it. Opening replaces the
  // file, so without room an existing table is left as it was.
  if (TableHasRoomFor(header)) rawEEGTable = Open(rawEEGTablePath);
  if (ApplicationManager::instance && ApplicationManager::instance->isDemo)
    throwAwayOnStop = {mentalStateFilePath, rawEEGTablePath};
  WriteTable(header);
  // The first record is taken at once, at 0 s, and has no separator. Later ones put "|" in front,
  // which gives "a|b|c" with nothing trailing.
  RecordSecond("");
}

void EEGRecorder::StopRecording() {
  recording = false;
  activity.reset();
  mentalStateData.reset();
  rawEEGTable.reset();
  // Both files are closed by now. The exchange empties the list, so a second stop deletes nothing.
  for (const Path& file : std::exchange(throwAwayOnStop, {}))
    if (!file.empty())
      if (const Status removed = RemoveFile(file); !removed) ReportOnce(removed.error());
}

std::string EEGRecorder::GetMentalStateData() {
  if (!mentalStateFilePath.empty())
    if (const Status removed = RemoveFile(mentalStateFilePath); !removed) ReportOnce(removed.error());
  // The text is moved out, so a second call returns an empty string.
  return Trim(std::exchange(mentalStateText, {}));
}

void EEGRecorder::Update() {
  if (activity && !*activity) StopRecording();
  if (recording && Time::Now() >= nextSecond) RecordSecond("|");
}

void EEGRecorder::RecordSecond(std::string_view separator) {
  // The next time is counted from the last due time, not from now, so late frames add no drift: a
  // sample due at 5 s and taken at 5.02 s is followed by one due at 6 s. After a long stall,
  // Update catches up with one record per frame.
  nextSecond += SAMPLE_PERIOD;
  QHX_Manager& band = *QHX_Manager::instance;
  MentalState state;
  if (band.IsValid()) {
    state = {band.GetAttention(), band.GetRelaxation(), band.GetMentalWL(), band.GetHeartRate(), band.GetSPO2()};
    // While the activity is held, the values are still recorded but stay out of the averages. With
    // an invalid band the record holds zeros, and these are not averaged either.
    if (!RunningActivity::IsGameHeld() && !RunningActivity::IsRideHeld()) {
      means.attention.Add(state.attention);
      means.relaxation.Add(state.relaxation);
      means.heartRate.Add(state.heartRate);
      means.spo2.Add(state.spo2);
    }
  }
  if (MGS_Manager::instance) state.cadence = MGS_Manager::instance->mageneData.Cadence;
  // Standstill does not lower the average: cadences of 0, 80 and 90 give 85. Unlike the band's
  // values, cadence counts while the activity is held too.
  if (state.cadence > 0) means.cadence.Add(state.cadence);

  const std::string record = std::string(separator) + MentalStateRecord(state);
  mentalStateText += record;
  Write(mentalStateData, record);
  const std::string time = SystemHelper::FormatTimeElapsed(static_cast<float>(Time::Now() - startTime), 1);
  WriteTable(EEGTableRow(time, band.GetRawEEG(), band.GetFilteredEEG(), band));
}

// The mental-state text becomes part of the activity's record and is small; the table is large and gives way.
void EEGRecorder::WriteTable(std::string_view text) {
  // Nothing reopens the table during a recording, so it ends at a whole row and the lack of room
  // is not logged again for every second.
  if (rawEEGTable && !TableHasRoomFor(text)) rawEEGTable.reset();
  Write(rawEEGTable, text);
}

bool EEGRecorder::TableHasRoomFor(std::string_view text) const {
  if (disk_room::Spares(rawEEGTablePath, text.size())) return true;
  Log::Problem("The EEG recording stops here, at {:.0f} s: the last {} KB of the disk are kept for the records",
               Time::Now() - startTime, disk_room::Reserve() >> 10);
  return false;
}

std::optional<GrowingFile> EEGRecorder::Open(const Path& path) {
  auto file = GrowingFile::Open(path, GrowingFile::Mode::Replace);
  if (file) return std::move(*file);
  ReportOnce(file.error());
  return std::nullopt;
}

void EEGRecorder::Write(std::optional<GrowingFile>& file, std::string_view text) {
  if (!file) return;
  if (const Status written = file->Append(text); !written) {
    ReportOnce(written.error());
    file.reset();
  }
}

void EEGRecorder::ReportOnce(const std::string& error) {
  if (!std::exchange(failureReported, true)) Log::Problem("The recording is incomplete: {}", error);
}
