#include "data/store/saved_data_syncer.h"

#include <algorithm>

#include "data/records/brain_training_module_data.h"
#include "data/records/login_token.h"
#include "data/store/local_data_system.h"
#include "data/store/notices.h"
#include "data/store/sign_in_service.h"
#include "foundation/net/http.h"

namespace {

using notices::HideBlocker;
using notices::ShowBlocker;
using UploadStatus = SavedData::UploadStatus;
using ModulePtr = std::shared_ptr<ModuleData>;

constexpr Seconds PAUSE_AFTER_PASS = 1;

void ShowOutcome(const char* headerKey, const char* bodyKey) {
  notices::Show({.header = headerKey, .body = bodyKey});
  HideBlocker();
}

bool IsOnline() { return HTTP::instance->HasInternetConnection; }

bool IsSettled(const std::shared_ptr<SavedData>& data) {
  return !data->IsWaitingForUpload() && data->GetUploadStatus() != UploadStatus::PartiallyUploaded;
}

// False when the data is not pending, or is already on its way.
bool SendIfPending(SavedData& data) {
  if (data.SavingToServer || data.GetUploadStatus() != UploadStatus::Pending) return false;
  ShowBlocker("SyncingLocalDataToServer");
  data.SaveToServer();
  return true;
}

Routine Load(ModulePtr module);

bool IsPendingAndIdle(const std::shared_ptr<SessionRecord>& record) {
  return !record->SavingToServer && record->GetUploadStatus() == UploadStatus::Pending;
}

// Records go one at a time, so the server receives them in order. A record whose answer was lost
// may be held already, and a server need not drop a repeat: the history is read first, and its
// merge marks each record that the server holds as uploaded. Until a history read well after the
// send shows it missing, such a record is not sent at all.
Routine SendRecords(ModulePtr module) {
  if (std::ranges::any_of(module->GetSessionHistory(), IsPendingAndIdle)) co_await Load(module);
  for (const auto& record : module->GetSessionHistory()) {
    if (record->IsSentWithoutAnswer()) continue;
    if (SendIfPending(*record)) {
      // Marked as perhaps arriving, in the file too: the app may be stopped while the upload is out.
      module->SaveToLocal();
      co_await Until([&record] { return !record->SavingToServer; });
    } else if (!record->SavingToServer && record->GetUploadStatus() == UploadStatus::PartiallyUploaded) {
      record->UploadAttachedFile();
    }
  }
}

Routine SendProgresses(ModulePtr module) {
  for (const auto& progress : module->GetActivityProgresses()) {
    if (progress->SavingToServer) continue;
    SendIfPending(*progress);
    co_await NextFrame();
  }
}

// Runs passes until one finds nothing to send in `list`, the tries run out or the server is lost.
Routine RunPasses(ModulePtr module, auto list, Routine (*send)(ModulePtr), bool* online) {
  bool allUploaded = false;
  for (int retries = 0; !allUploaded && retries < SavedDataSyncer::MAX_RETRY_COUNT; ++retries) {
    co_await HTTP::instance->PingServer();
    *online = IsOnline();
    if (!*online) co_return;
    ShowBlocker("CheckingForDataStoredLocally");
    allUploaded = std::ranges::all_of(std::invoke(list, module), IsSettled);
    co_await send(module);
    module->SaveToLocal();
    co_await Wait(PAUSE_AFTER_PASS);
  }
}

Routine Load(ModulePtr module) {
  ShowBlocker("GettingDataFromServer");
  module->LoadFromServer();
  co_await Until([&module] { return !module->IsLoading(); });
}

Routine Reload(ModulePtr module) {
  const bool wasPending = module->HasPendingUploads();
  FlagUnuploadedTrainingData(wasPending);
  co_await Load(module);
  // A slow answer has come meanwhile, or the history showed that a record did arrive.
  if (wasPending && !module->HasPendingUploads()) {
    module->SaveToLocal();
    FlagUnuploadedTrainingData(false);
  }
}

}  // namespace

void SavedDataSyncer::OnCreate() {
  if (!instance) instance = this;
}

Routine SavedDataSyncer::SyncModuleData(std::shared_ptr<BrainTrainingModuleData> moduleData,
                                        bool deactivateWaitBlockerAfter) {
  liveModuleData = moduleData;
  liveModuleUser = SignedInEmail();
  historyLoaded = false;
  moduleData->e_OnLoadFromServerSuccessful.AddUnique(*this, &SavedDataSyncer::NoteHistoryLoaded);
  moduleData->RescueSetAsideFiles();
  moduleData->HoldUnseenProgresses();
  ShowBlocker("CheckingForInternetConnection");
  bool online = true;
  co_await RunPasses(moduleData, &ModuleData::GetSessionHistory, SendRecords, &online);
  if (online && moduleData->IsHoldingPendingProgress()) co_await Load(moduleData);
  if (online) co_await RunPasses(moduleData, &ModuleData::GetActivityProgresses, SendProgresses, &online);
  if (online)
    co_await Reload(moduleData);
  else if (moduleData->HasPendingUploads())
    FlagUnuploadedTrainingData();
  if (deactivateWaitBlockerAfter) HideBlocker();
}

Routine SavedDataSyncer::SyncAllUnuploadedUserFiles() {
  ShowBlocker("CheckingForInternetConnection");
  co_await HTTP::instance->PingServer();
  if (!IsOnline()) co_return ShowOutcome("NoInternet", "CheckInternet");

  auto module = GetLiveModuleData();
  if (!module) module = BrainTrainingModuleData::FromLocal();
  co_await SyncModuleData(module, /*deactivateWaitBlockerAfter=*/true);

  // A file that could not be read may hold results that were never sent, and nothing can send them.
  const bool unread = !LocalDataSystem::SetAsideFiles(SavedData::SavedDataType::ModuleData, true).empty();
  if (const LoginToken* token = SignedInToken(); token && token->HasUnuploadedUserFiles())
    ShowOutcome("SyncFailedHeader", "SyncFailedMessage");
  else if (unread)
    ShowOutcome("SyncFailedHeader", "SyncUnreadableMessage");
  else
    ShowOutcome("SyncSuccessfulHeader", "SyncSuccessfulMessage");
}

std::shared_ptr<BrainTrainingModuleData> SavedDataSyncer::GetLiveModuleData() const {
  return IsSameAddress(liveModuleUser, SignedInEmail()) ? liveModuleData.lock() : nullptr;
}
