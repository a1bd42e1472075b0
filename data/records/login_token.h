// The stored sign-in of the current user, and whether any of their training data still waits for
// upload. It holds the bearer token, so it is never logged and never uploaded.
#pragma once

#include <string>

#include "data/store/saved_data.h"

class LoginToken : public SharedSavedData {
 public:
  LoginToken() : SharedSavedData(SavedDataType::LoginToken) {}
  LoginToken(int userID, std::string email, std::string accessToken);

  StoredFields GetStoredFields() override;
  void ReadLocalJson(const Json& json) override;

  int GetUserID() const { return userID; }
  const std::string& GetEmail() const { return email; }
  const std::string& GetAccessToken() const { return accessToken; }
  // False until a token, even an empty one, has been given or loaded.
  bool HasAccessToken() const { return hasAccessToken; }
  // Changes memory only.
  void SetPrimaries(int newUserID, std::string newEmail, std::string newAccessToken);

  bool HasUnuploadedUserFiles() const;
  bool HasUnuploadedEEGZippedFiles() const;
  bool DoesShowFullscreenPrompt() const { return showFullscreenPrompt; }

  // Each of these saves the token.
  void SetHasUnuploaded_TemplateModuleData(bool flag);
  void SetHasUnuploaded_BrainTrainingModuleData(bool flag);
  void SetShowFullscreenPrompt(bool show);

 private:
  int userID = 0;
  std::string email;
  std::string accessToken;
  bool hasUnuploaded_TemplateModuleData = false;
  bool hasUnuploaded_BrainTrainingModuleData = false;
  bool showFullscreenPrompt = true;
  bool hasAccessToken = false;
};

// Sets the signed-in token's flag for training data not yet uploaded, if anybody is signed in.
void FlagUnuploadedTrainingData(bool flag = true);
