#include "data/records/session_record.h"

#include "data/records/login_token.h"
#include "data/store/server_answer.h"
#include "foundation/net/http.h"

SessionRecord::SessionRecord(Summary summary) : SavedData(SavedDataType::SessionRecord), summary(std::move(summary)) {
  SetUploadStatus(UploadStatus::Pending);
}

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

void SessionRecord::OnSaveToServerFailed() {
  FlagUnuploadedTrainingData();
  SavedData::OnSaveToServerFailed();
}

void SessionRecord::UploadAttachedFile() {
  UploadingAttachedFile = true;
  SetUploadStatus(UploadStatus::Uploaded);
  UploadingAttachedFile = false;
  SavedData::OnSaveToServerSuccessful();
}

std::string TaskSessionRecord::GetUploadEndpoint() const { return std::string(HTTP::API_UPLOADTASK_TAMSELCYCLE); }

void TaskSessionRecord::AcceptUploadAnswer(const Json& answer) {
  sessionID = ServerAnswer(answer).RequiredId("id");
  SetUploadStatus(UploadStatus::Uploaded);
  if (!summary.attachedFileFilename.empty()) SetUploadStatus(UploadStatus::PartiallyUploaded);
}

void TaskSessionRecord::OnSaveToServerSuccessful() {
  if (GetUploadStatus() == UploadStatus::PartiallyUploaded)
    UploadAttachedFile();
  else
    SavedData::OnSaveToServerSuccessful();
}

bool TaskSessionRecord::HasSameTimes(const TaskSessionRecord& other) const {
  return summary.dateTimeStarted == other.summary.dateTimeStarted &&
         summary.dateTimeCompleted == other.summary.dateTimeCompleted;
}
