// Writes what the headband and the sensor report during one game or ride, once a second, into a raw EEG table and a
// mental-state file, and keeps the averages that go into the activity's record.
#pragma once

#include <optional>
#include <string>

#include "devices/running_activity.h"
#include "platform/storage/growing_file.h"

class EEGRecorder final : public Component {
 public:
  static inline Handle<EEGRecorder> instance;

  // The signed-in user's recording folder, ending in "/".
  static std::string GetSavePath();

  // Ends a running recording first. This one ends at the latest with the game or ride that is running now. When a file
  // cannot be written, that is logged once and the averages go on. The raw EEG table stops, and says so in the log,
  // before it would take the room that the disk keeps for the records.
  void StartNewRecording(const std::string& folder, const std::string& fileName);
  void StopRecording();
  bool IsRecording() const { return recording; }
  // The last recording's mental-state text, whose file is deleted; "" when there is none. The text is kept in memory as
  // it is written, so the record has it whole whatever the disk did.
  std::string GetMentalStateData();

  // Of the running or the last recording; 0 without samples. The first two go from 0 to 100.
  float AverageAttention() const { return means.attention.Value() * 100; }
  float AverageRelaxation() const { return means.relaxation.Value() * 100; }
  float AverageHeartRate() const { return means.heartRate.Value(); }
  float AverageSPO2() const { return means.spo2.Value(); }
  float AverageCadence() const { return means.cadence.Value(); }

 private:
  struct Mean {
    void Add(float sample) { sum += sample, ++count; }
    float Value() const { return count > 0 ? static_cast<float>(sum / count) : 0; }

    double sum = 0;
    int count = 0;
  };
  struct Means {
    Mean attention, relaxation, heartRate, spo2, cadence;
  };

  void OnCreate() override { instance = this; }
  void Update() override;

  void RecordSecond(std::string_view separator);
  std::optional<GrowingFile> Open(const Path& path);
  void Write(std::optional<GrowingFile>& file, std::string_view text);
  void WriteTable(std::string_view text);
  bool TableHasRoomFor(std::string_view text) const;
  void ReportOnce(const std::string& error);

  bool recording = false;
  std::optional<Handle<RunningActivity>> activity;
  std::optional<GrowingFile> mentalStateData, rawEEGTable;
  Path mentalStateFilePath, rawEEGTablePath;
  std::string mentalStateText;
  // The demo promises that nothing is saved: its recordings go as they end.
  std::vector<Path> throwAwayOnStop;
  bool failureReported = false;
  double startTime = 0, nextSecond = 0;
  Means means;
};
