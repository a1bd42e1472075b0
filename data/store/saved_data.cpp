/*
 * Holds what the kinds of record share: starting saves and loads, and turning records into text
 * and back. The busy flags gate each start, and the work itself is done by the local or the server
 * store. The server store then comes back through the parse functions, which run a virtual reader
 * inside one common Parse, so a kind changes the reader and not the error handling.
 */
#include "data/store/saved_data.h"

#include "data/store/local_data_system.h"
#include "data/store/server_data_system.h"
#include "data/store/upload_body.h"
#include "engine/core/time.h"
#include "foundation/util/system_helper.h"

namespace {

// The failure never quotes the text, which may hold a token.
Status Parse(std::string_view text, const std::function<void(const Json&)>& read) {
  const auto json = ParseJson(text);
  if (!json) return Fail("the text is not JSON");
  try {
    // Nothing is rolled back after a throw, so a reader has to finish its checks before it changes
    // the record. Exceptions other than RecordFormatError pass through to the caller.
    read(*json);
  } catch (const RecordFormatError& error) {
    return Failure{error.what()};
  }
  return {};
}

}  // namespace

void SavedData::SaveToLocal() {
  if (!SavingToLocal) LocalDataSystem::instance->Save(*this, IsUserSpecific());
}

void SavedData::LoadFromLocal() {
  if (!LoadingFromLocal) LocalDataSystem::instance->Load(*this, IsUserSpecific());
}

void SavedData::Delete() { LocalDataSystem::Delete(savedDataType, IsUserSpecific()); }

void SavedData::SaveToServer() { StartUpload(/*saveToLocalAfter=*/true, /*saveToLocalEvenWhenFail=*/true); }

void SavedData::StartUpload(bool saveToLocalAfter, bool saveToLocalEvenWhenFail) {
  // UploadEntry sets SavingToServer before it returns, so a second call right after the first is
  // already turned away here.
  if (!SavingToServer) ServerDataSystem::instance->UploadEntry(*this, saveToLocalAfter, saveToLocalEvenWhenFail);
}

void SavedData::LoadFromServer() {
  if (!LoadingFromServer) ServerDataSystem::instance->QueryEntry(*this);
}

void SavedData::SetUploadStatus(UploadStatus status) {
  // Other states keep the old stamp, so a record that is pending again still tells when it was
  // last accepted.
  if (status == UploadStatus::Uploaded) dateTimeSynced = SystemHelper::DateTimeToString(Time::UtcNow());
  uploadStatus = status;
}

StoredFields SavedData::GetStoredFields() {
  // The kind goes in as const, unlike the other two, so reading a file cannot turn the record into
  // another kind.
  return {
      {"savedDataType", std::as_const(savedDataType)},
      {"dateTimeSynced", dateTimeSynced},
      {"uploadStatus", uploadStatus},
  };
}

std::string SavedData::ConvertToJSON() const {
  std::string json;
  // Room for twice the last text: after one of 500 bytes, 1000 are reserved. The first call
  // reserves nothing and the string grows as usual.
  json.reserve(2 * lastJsonSize);
  // The table of fields serves reading too, which is why it cannot be const. Writing changes nothing.
  WriteFields(const_cast<SavedData*>(this)->GetStoredFields(), json);
  lastJsonSize = json.size();
  return json;
}

Status SavedData::ParseFromLocalSerializedJSON(std::string_view json) {
  return Parse(json, [this](const Json& parsed) { ReadLocalJson(parsed); });
}

Status SavedData::ParseFromUploadResponseJSON(std::string_view json) {
  return Parse(json, [this](const Json& parsed) { AcceptUploadAnswer(parsed); });
}

Status SavedData::ParseFromQueryResponseJSON(std::string_view json, std::string_view param) {
  // Capturing the view `param` is fine because Parse calls the reader before it returns.
  return Parse(json, [this, param](const Json& parsed) { ReadServerAnswer(parsed, param); });
}

void SavedData::ReadLocalJson(const Json& json) { ReadFields(GetStoredFields(), json); }

Json SavedData::ConvertToUploadable(std::string_view) { return Json::object(); }

std::string SavedData::BuildUploadBody(std::string_view param) {
  return PrintUploadBody(ConvertToUploadable(param), GetUploadListKeys());
}

// By default the answer's content does not matter: if it parses as JSON, the upload counts as
// accepted.
void SavedData::AcceptUploadAnswer(const Json&) { SetUploadStatus(UploadStatus::Uploaded); }

void SavedData::ReadServerAnswer(const Json&, std::string_view) { SetUploadStatus(UploadStatus::Uploaded); }
