/*
 * Keeps one user profile in memory and runs the slow work around it as routines, each of which
 * pings the server before it sends a request of its own. SetUserProfile replaces the profile, then
 * starts a save and, if need be, a lane sync. Server answers can arrive after the user has
 * changed, so the lane's handler checks who is signed in before it writes. Deletion and the EEG
 * upload open a waiting notice, and each way out of them closes it or replaces it with a result.
 */
#include "data/accounts/account_manager.h"

#include "data/accounts/login_manager.h"
#include "data/store/local_data_system.h"
#include "data/store/notices.h"
#include "foundation/net/http.h"
#include "foundation/startup/application_manager.h"
#include "foundation/util/system_helper.h"
#include "platform/storage/archive.h"
#include "platform/strings.h"

namespace {

using notices::EndWaitOffline;
using notices::EndWaitWith;

constexpr const char* EEG_SERVER_FOLDER = "tamselCycle";
// An archive of nothing is its end record alone.
constexpr std::uintmax_t EMPTY_ARCHIVE_BYTES = 22;

HttpFields UserHeaders() { return HTTP::GetAPIHeader(SignedInAccessToken()); }

// The server client has logged the failure. Its text may repeat the request, token and all, so it is not logged here.
void LogLaneFailure(const std::string&) { Log::Error("PREFERRED LANE SYNC FAIL"); }

void EndDeletionAsFailed(const std::string&) { EndWaitWith({.header = "DeleteMyAccount", .body = "DeleteFailed"}); }

void EndEEGUploadAsFailed(const std::string&) {
  Log::Error("EEG upload failed");
  EndWaitWith({.header = "Upload Failed", .body = "EEG files failed to upload to server."});
}

// The name holds the time, so that no upload replaces an earlier one.
std::string EEGUploadPath() {
  const DateTime t = Time::UtcNow();
  // The fields are padded with zeros and run from year to millisecond, so the names sort by time.
  const std::string name = fmt::format("EEG_{:04}{:02}{:02}T{:02}{:02}{:02}.{:03}Z.zip", t.year, t.month, t.day, t.hour,
                                       t.minute, t.second, t.millisecond);
  return ReplaceAll(ReplaceAll(HTTP::API_UPLOADEEGZIPFILE, "{dir}", EEG_SERVER_FOLDER), "{fileName}", name);
}

}  // namespace

void AccountManager::OnCreate() {
  // The first service created keeps the role; a later one leaves it alone.
  if (!instance) instance = this;
}

void AccountManager::SetUserProfile(UserProfile profile, bool saveToServer) {
  // Has to run before the old profile is replaced below. If the rider switched lanes offline and
  // then edits the name, the new profile would otherwise bring back the lane from before the
  // switch.
  if (userProfile && !userProfile->IsPreferredLaneSyncedToServer)
    profile.SetPreferredLaneIndex(userProfile->GetPreferredLaneIndex());
  userProfile = std::make_unique<UserProfile>(std::move(profile));
  if (!userProfile->IsPreferredLaneSyncedToServer) SavePreferredLane();
  // A newer save takes the place of one still waiting, so the events tell of the latest save.
  RestartRoutine(saving, SaveUserProfile(saveToServer));
}

Routine AccountManager::SaveUserProfile(bool saveToServer) {
  if (!saveToServer) co_return userProfile->SaveToLocal();
  userProfile->SaveToServer();
  // SaveToServer returns before the outcome is known. The condition reads the profile through the
  // pointer, which is why ClearUserProfile stops this routine before it lets the profile go.
  co_await Until([this] { return !userProfile->IsSaving(); });
  const bool uploaded = userProfile->GetUploadStatus() == SavedData::UploadStatus::Uploaded;
  (uploaded ? e_OnUserProfileUpdated : e_OnUserProfileUpdateFailed).Raise();
}

void AccountManager::LoadUserProfileFromLocal() {
  if (!userProfile) userProfile = std::make_unique<UserProfile>();
  userProfile->LoadFromLocal();
}

void AccountManager::ClearUserProfile() {
  // Both routines use the profile after they wait, so they must stop before it is destroyed.
  saving.Stop();
  laneSync.Stop();
  userProfile.reset();
}

void AccountManager::UploadProfileUnlessUploaded() const {
  if (userProfile && userProfile->GetUploadStatus() != SavedData::UploadStatus::Uploaded) userProfile->SaveToServer();
}

void AccountManager::PutBackAvatar(int index) {
  // When the avatar is already the right one, nothing is written to the disk.
  if (!userProfile || userProfile->GetAvatarIndex() == index) return;
  userProfile->SetAvatarIndex(index);
  userProfile->SaveToLocal();
}

std::optional<std::string> AccountManager::AvatarPicture(int index) {
  // Accepts 0 to 7; anything else, such as a negative index for no choice, has no picture.
  if (index < 0 || index >= AVATAR_COUNT) return std::nullopt;
  return fmt::format("accounts/avatar_{}", index);
}

std::optional<std::string> AccountManager::GetUserAvatar() const {
  return userProfile ? AvatarPicture(userProfile->GetAvatarIndex()) : std::nullopt;
}

int AccountManager::GetPreferredLaneIndex() const {
  const bool isDemo = ApplicationManager::instance && ApplicationManager::instance->isDemo;
  return isDemo || !userProfile ? GetDefaultLane() : userProfile->GetPreferredLaneIndex();
}

int AccountManager::GetDefaultLane() {
  return HTTP::instance && HTTP::instance->ForChina() ? UserProfile::RIGHT_LANE : UserProfile::LEFT_LANE;
}

void AccountManager::SavePreferredLane() {
  if (userProfile) RestartRoutine(laneSync, SyncLane());
}

Routine AccountManager::SyncLane() {
  co_await HTTP::instance->PingServer();
  // Offline, the lane stays marked as not synced, and the next SetUserProfile tries again.
  if (!HTTP::instance->HasInternetConnection) co_return;
  const int lane = userProfile->GetPreferredLaneIndex();
  // The lane and the user are captured as they were when the request left, to be compared with
  // those in place when the answer comes.
  const auto onAccepted = [this, lane, user = SignedInEmail()](const std::string&) {
    // The user may have signed out, or another may have signed in, while the request was out.
    // Their profile must not be marked by this answer.
    if (!userProfile || !IsSameAddress(user, SignedInEmail())) return;
    // The switch may have been used again while this request was out.
    userProfile->IsPreferredLaneSyncedToServer = lane == userProfile->GetPreferredLaneIndex();
    userProfile->SaveToLocal();
  };
  HTTP::instance->POST(HTTP::API_UPDATEUSERINFO, DumpJson({{"isLeftLane", lane == UserProfile::LEFT_LANE}}),
                       UserHeaders(), HTTP::UnlessWebPage(Guarded(onAccepted), LogLaneFailure), LogLaneFailure);
}

void AccountManager::DeleteUserAccount() { RestartRoutine(deletion, DeleteAccount()); }

Routine AccountManager::DeleteAccount() {
  notices::ShowLoading("PleaseWait", "DeletingAccount");
  co_await HTTP::instance->PingServer();
  if (!HTTP::instance->HasInternetConnection) co_return EndWaitOffline();
  const auto onDeleted = [](const std::string&) {
    // Pressing OK runs ForceLogout, but the local data below is deleted at once, without waiting
    // for it.
    EndWaitWith({.header = "DeleteMyAccount", .body = "DeleteSuccessful", .okAction = [] {
                   LoginManager::instance->ForceLogout();
                 }});
    // The message promises all the results: the headband's recordings are results too.
    LocalDataSystem::DeleteEEGRecordings(SignedInEmail());
    // Comes after the recordings are deleted: it drops the token, and with it the e-mail that
    // finds them.
    LoginManager::instance->DeleteLocalSave();
  };
  HTTP::instance->GET(HTTP::API_DELETEACCOUNT, UserHeaders(),
                      HTTP::UnlessWebPage(Guarded(onDeleted), EndDeletionAsFailed), EndDeletionAsFailed);
}

void AccountManager::UploadEEGZipFiles() {
  const std::string path = LocalDataSystem::GetEEGArchivePath(SignedInEmail());
  if (FileExists(path)) RestartRoutine(eegUpload, UploadEEGArchive(path));
}

// The path is taken by value because the routine outlives the caller's string.
Routine AccountManager::UploadEEGArchive(std::string path) {
  notices::ShowLoading("Please Wait", "Uploading files to server...");
  co_await HTTP::instance->PingServer();
  if (!HTTP::instance->HasInternetConnection) co_return EndWaitOffline();
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) co_return EndEEGUploadAsFailed(error.message());
  // Run just when the size is already 22 bytes, so a large archive is not read for this
  // comparison.
  const auto isEmptyArchive = [&] {
    const Result<std::string> bytes = ReadFile(path, EMPTY_ARCHIVE_BYTES);
    return bytes && *bytes == *archive::Pack({});
  };
  // With nothing to send, the file goes and the notice closes without a message.
  if (size == 0 || (size == EMPTY_ARCHIVE_BYTES && isEmptyArchive())) {
    SystemHelper::DeleteFile(path);
    co_return notices::HideLoading();
  }
  // Off the main loop while this service lives to wait for it.
  const auto onStored = [this, alive = life(), path](const std::string&) {
    if (alive.IsAlive()) {
      removal = RemoveLargeFile(path);
    } else {
      // With the service gone there is nothing to hold the background removal, so the file is
      // deleted on the spot.
      SystemHelper::DeleteFile(path);
    }
    EndWaitWith({.header = "Upload Success", .body = "EEG files are successfully uploaded to server!"});
  };
  // Sent from the disk as it is read: the archive holds every recording, and may be far larger than the memory.
  HTTP::instance->POSTFile(EEGUploadPath(), path, UserHeaders(), HTTP::UnlessWebPage(onStored, EndEEGUploadAsFailed),
                           EndEEGUploadAsFailed);
}
