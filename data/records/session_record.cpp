/*
 * Carries a session through its upload: from Pending, through a send whose answer may be lost, to
 * a settled result. SessionRecord remembers when an unanswered send took place, so that a later
 * read of the server's history can be judged. TaskSessionRecord adds the endpoint, takes the
 * server's id from the answer and lets the resulting status choose the success path.
 */
#include "data/records/session_record.h"

#include "data/records/login_token.h"
#include "data/store/server_answer.h"
#include "engine/core/time.h"
#include "foundation/net/http.h"
#include "foundation/util/system_helper.h"

// Each new record begins as one still to be uploaded; code that reads a record from the server has
// to change the status afterwards.
SessionRecord::SessionRecord(Summary summary) : SavedData(SavedDataType::SessionRecord), summary(std::move(summary)) {
  SetUploadStatus(UploadStatus::Pending);
}

// The two send fields are stored as well, so a send left without an answer is still known after a
// restart.
StoredFields SessionRecord::GetStoredFields() {
  return SavedData::GetStoredFields() + StoredFields{
                                            {"dateTimeStarted", summary.dateTimeStarted},
                                            {"dateTimeCompleted", summary.dateTimeCompleted},
                                            {"averageAttention", summary.averageAttention},
                                            {"averageRelaxation", summary.averageRelaxation},
                                            {"averageHeartRate", summary.averageHeartRate},
                                            {"averageSPO2", summary.averageSPO2},
                                            {"isWithVudozIder", summary.isWithVudozIder},
                                            {"mentalState", summary.mentalState},
                                            {"sessionEvents", summary.sessionEvents},
                                            {"attachedFileFilename", summary.attachedFileFilename},
                                            {"sessionID", sessionID},
                                            {"sentWithoutAnswer", sentWithoutAnswer},
                                            {"dateTimeSent", dateTimeSent},
                                        };
}

void SessionRecord::SaveToServer() { StartUpload(/*saveToLocalAfter=*/false, /*saveToLocalEvenWhenFail=*/false); }

Json SessionRecord::ConvertToUploadable(std::string_view) {
  return {
      {"dateTimeStarted", summary.dateTimeStarted},
      {"dateTimeEnded", summary.dateTimeCompleted},
      {"isWithVudozIder", static_cast<int>(summary.isWithVudozIder)},
      {"averageAttention", summary.averageAttention},
      {"averageRelaxation", summary.averageRelaxation},
      {"mentalState", summary.mentalState},
      {"sessionEvents", summary.sessionEvents},
  };
}

// Raises the signed-in token's flag before the base class handles the failure, so the flag is
// already set and saved by then.
void SessionRecord::OnSaveToServerFailed() {
  FlagUnuploadedTrainingData();
  SavedData::OnSaveToServerFailed();
}

// Notes the time in UTC, the same clock a module's load start uses, so the two can be compared.
void SessionRecord::OnUploadMayArrive() {
  sentWithoutAnswer = true;
  dateTimeSent = SystemHelper::DateTimeToString(Time::UtcNow());
}

// Clears both fields together, since the time means something only while an answer is outstanding.
void SessionRecord::OnUploadSettled() {
  sentWithoutAnswer = false;
  dateTimeSent.clear();
}

// Tells whether a history read begun at readBegan can prove that the server lacks this record.
// With no unanswered send, or no readable time for it, nothing can still be arriving and the
// answer is yes.
bool SessionRecord::CanBeShownMissingBy(const DateTime& readBegan) const {
  const auto sent = SystemHelper::ReadIsoDateTime(dateTimeSent);
  if (!sentWithoutAnswer || !sent) return true;
  // The text keeps whole seconds, so the send may have come up to one later.
  return readBegan.ToUnix() >= sent->ToUnix() + 1 + std::chrono::duration<double>(LATE_STORE_WINDOW).count();
}

void SessionRecord::UploadAttachedFile() {
  UploadingAttachedFile = true;
  SetUploadStatus(UploadStatus::Uploaded);
  UploadingAttachedFile = false;
  SavedData::OnSaveToServerSuccessful();
}

std::string TaskSessionRecord::GetUploadEndpoint() const { return std::string(HTTP::API_UPLOADTASK_TAMSELCYCLE); }

// Takes the id first, so the status changes only once the id has been read. The final status is
// PartiallyUploaded when an attachment is named, and OnSaveToServerSuccessful relies on it.
void TaskSessionRecord::AcceptUploadAnswer(const Json& answer) {
  sessionID = ServerAnswer(answer).RequiredId("id");
  SetUploadStatus(UploadStatus::Uploaded);
  if (!summary.attachedFileFilename.empty()) SetUploadStatus(UploadStatus::PartiallyUploaded);
}

// Must run after AcceptUploadAnswer has set the status. UploadAttachedFile ends in the base
// handler itself, so that handler is called once on either path.
void TaskSessionRecord::OnSaveToServerSuccessful() {
  if (GetUploadStatus() == UploadStatus::PartiallyUploaded)
    UploadAttachedFile();
  else
    SavedData::OnSaveToServerSuccessful();
}

bool TaskSessionRecord::HasSameTimes(const TaskSessionRecord& other) const {
  // By their moments: a server may write them in another spelling.
  const auto same = [](const std::string& one, const std::string& other) {
    // Texts are compared as they stand only if the first cannot be read as a time. If just the
    // second is unreadable, the moment is compared with an empty optional and the two differ.
    const auto moment = SystemHelper::ReadIsoDateTime(one);
    return moment ? moment == SystemHelper::ReadIsoDateTime(other) : one == other;
  };
  // Start and end must both match, so two sessions sharing only one of them stay distinct.
  return same(summary.dateTimeStarted, other.summary.dateTimeStarted) &&
         same(summary.dateTimeCompleted, other.summary.dateTimeCompleted);
}
