/*
 * Holds the sign-in data and the flags that outlive a run of the app. The flag setters save at
 * once, while SetPrimaries leaves saving to its caller. Session records reach the current token
 * through the free function at the end.
 */
#include "data/records/login_token.h"

#include "data/store/local_data_system.h"
#include "data/store/sign_in_service.h"
#include "platform/storage/files.h"

LoginToken::LoginToken(int userID, std::string email, std::string accessToken) : LoginToken() {
  SetPrimaries(userID, std::move(email), std::move(accessToken));
}

StoredFields LoginToken::GetStoredFields() {
  return SavedData::GetStoredFields() +
         StoredFields{
             {"userID", userID},
             {"email", email},
             {"accessToken", accessToken},
             {"hasUnuploaded_TemplateModuleData", hasUnuploaded_TemplateModuleData},
             {"hasUnuploaded_BrainTrainingModuleData", hasUnuploaded_BrainTrainingModuleData},
             {"showFullscreenPrompt", showFullscreenPrompt},
         };
}

// hasAccessToken is not a stored field, so it is set here; otherwise a token loaded from disk
// would look as if none had been given.
void LoginToken::ReadLocalJson(const Json& json) {
  SavedData::ReadLocalJson(json);
  hasAccessToken = true;
}

// Leaves the upload flags and the prompt setting as they were, even when the user changes.
void LoginToken::SetPrimaries(int newUserID, std::string newEmail, std::string newAccessToken) {
  userID = newUserID;
  email = std::move(newEmail);
  accessToken = std::move(newAccessToken);
  hasAccessToken = true;
}

bool LoginToken::HasUnuploadedUserFiles() const {
  return hasUnuploaded_TemplateModuleData || hasUnuploaded_BrainTrainingModuleData;
}

// Asks the disk instead of a flag: the archive's path depends on the email, so the answer follows
// whichever account the token names.
bool LoginToken::HasUnuploadedEEGZippedFiles() const { return FileExists(LocalDataSystem::GetEEGArchivePath(email)); }

void LoginToken::SetHasUnuploaded_TemplateModuleData(bool flag) {
  hasUnuploaded_TemplateModuleData = flag;
  SaveToLocal();
}

void LoginToken::SetHasUnuploaded_BrainTrainingModuleData(bool flag) {
  hasUnuploaded_BrainTrainingModuleData = flag;
  SaveToLocal();
}

void LoginToken::SetShowFullscreenPrompt(bool show) {
  showFullscreenPrompt = show;
  SaveToLocal();
}

// With nobody signed in the pointer is null and the call does nothing, so callers need not check
// first.
void FlagUnuploadedTrainingData(bool flag) {
  if (LoginToken* token = SignedInToken()) token->SetHasUnuploaded_BrainTrainingModuleData(flag);
}
