// What the results of all training have in common. A record has no file of its own: it lives in
// the module data, starts out pending, and stays so until the server has answered with its id.
#pragma once

#include <string>

#include "data/store/saved_data.h"
#include "foundation/net/http.h"

class SessionRecord : public SavedData {
 public:
  // A server may store an upload long after the request has timed out: a gateway that gave up on its origin, a queue,
  // a slow commit. For so long after a send whose answer never came, the history cannot show the record missing.
  // Twice the time-out is the least that would do; servers have been seen to store up to 90 s after the send.
  static constexpr std::chrono::seconds LATE_STORE_WINDOW = 3 * HTTP::REQUEST_TIMEOUT;

  enum class VudozIderState {
    NO_VUDOZIDER = 0,
    WITH_VUDOZIDER = 1,
    CONNECTEDATFIRST_DISCONNECTEDATEND = 2,
  };

  struct Summary {
    std::string dateTimeStarted{};  // UTC, as DateTimeToString writes it
    std::string dateTimeCompleted{};
    int averageAttention = 0;  // 0 to 100
    int averageRelaxation = 0;
    int averageHeartRate = 0;
    int averageSPO2 = 0;
    VudozIderState isWithVudozIder = VudozIderState::NO_VUDOZIDER;
    std::string mentalState{};
    std::string sessionEvents{};
    std::string attachedFileFilename{};  // the EEG recording
  };

  explicit SessionRecord(Summary summary);

  StoredFields GetStoredFields() override;
  void SaveToServer() override;
  Json ConvertToUploadable(std::string_view param = {}) override;
  void OnSaveToServerFailed() override;
  void OnUploadMayArrive() override;
  void OnUploadSettled() override;

  // The last upload may have reached the server. Until a read of the history has shown that the server lacks the
  // record, it is not sent again, and it stays pending meanwhile.
  bool IsSentWithoutAnswer() const { return sentWithoutAnswer; }
  // Whether a read of the history that began at that moment (UTC) can tell that the server lacks the record: one
  // that began too soon after the last send may miss a store that is still to come.
  bool CanBeShownMissingBy(const DateTime& readBegan) const;
  // A read of the history that did not show the record: the server does not hold it.
  void ForgetUnansweredSend() { OnUploadSettled(); }

  // Completes an upload. No file is sent here: recordings reach the server in the EEG archive.
  void UploadAttachedFile();

  const Summary& GetSummary() const { return summary; }
  const std::string& GetAttachedFileFilename() const { return summary.attachedFileFilename; }
  const std::string& GetDateTimeCompleted() const { return summary.dateTimeCompleted; }
  int GetAverageAttention() const { return summary.averageAttention; }
  int GetHeartRate() const { return summary.averageHeartRate; }
  int GetSPO2() const { return summary.averageSPO2; }
  const std::string& GetSessionID() const { return sessionID; }
  void SetSessionID(std::string id) { sessionID = std::move(id); }

  bool UploadingAttachedFile = false;

 protected:
  Summary summary;
  std::string sessionID;  // the server's id
  bool sentWithoutAnswer = false;
  // UTC, of the send that left the record unsettled; empty in files from before it was kept, which any read may judge.
  std::string dateTimeSent;
};

// A game or a ride. The server calls both a task, and takes and lists them together.
class TaskSessionRecord : public SessionRecord {
 public:
  using SessionRecord::SessionRecord;

  std::string GetUploadEndpoint() const override;
  void AcceptUploadAnswer(const Json& answer) override;
  void OnSaveToServerSuccessful() override;

 protected:
  bool HasSameTimes(const TaskSessionRecord& other) const;
};
