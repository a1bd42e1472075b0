/*
 * Runs the two queries of a module as one load. Each query has its own loading flag, cleared when
 * it ends, and a shared failure mark decides which single event is raised.
 */
#include "data/records/module_data.h"

#include <algorithm>

#include "data/store/notices.h"
#include "data/store/server_data_system.h"
#include "engine/core/time.h"
#include "platform/strings.h"

namespace {

bool LatestQueryTimedOut() {
  const auto& store = ServerDataSystem::instance;
  return store && Contains(store->LatestFailMessage, "timeout");
}

}  // namespace

bool ModuleData::HasPendingUploads() const {
  return std::ranges::any_of(GetSessionHistory(), &SavedData::IsWaitingForUpload) ||
         std::ranges::any_of(GetActivityProgresses(), &SavedData::IsWaitingForUpload);
}

void ModuleData::LoadFromServer() {
  // A second call during a load is ignored, as it would reset the failure mark and start time of
  // the running one.
  if (IsLoading()) return;
  atLeastOneFail = false;
  loadBegan = Time::UtcNow();
  // Both are set before either probe, since one query can end while the other is still probing.
  LoadingProgressesFromServer = LoadingSessionHistoryFromServer = true;
  for (const auto param : {PROGRESS_PARAM, SESSION_PARAM})
    ServerDataSystem::instance->QueryEntry(*this, std::string(param));
}

bool ModuleData::IsLoading() const {
  return SavedData::IsLoading() || LoadingSessionHistoryFromServer || LoadingProgressesFromServer;
}

// The first success only clears its flag; the second raises the event. If either query failed, no
// success follows.
void ModuleData::OnLoadFromServerSuccessful(std::string_view param) {
  QueryFlag(param) = false;
  if (!IsLoading() && !atLeastOneFail) SavedData::OnLoadFromServerSuccessful(param);
}

void ModuleData::OnLoadFromServerFailed(std::string_view param) {
  QueryFlag(param) = false;
  // The exchange returns the old mark, so only the first failure raises the event. The timeout
  // notice below is checked after each failure.
  if (!std::exchange(atLeastOneFail, true)) SavedData::OnLoadFromServerFailed(param);
  if (LatestQueryTimedOut())
    notices::Show({.header = "Popup_RequestTimeout", .body = "ProgressRequestTimeout", .width = 600, .height = 300});
}

// Any param other than SESSION_PARAM selects the progress flag.
bool& ModuleData::QueryFlag(std::string_view param) {
  return param == SESSION_PARAM ? LoadingSessionHistoryFromServer : LoadingProgressesFromServer;
}
