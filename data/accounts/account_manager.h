// The account service. It holds the signed-in user's profile for the whole app, saves and uploads it, keeps the riding
// lane in step with the server, deletes the account, and uploads the EEG archive.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/records/user_profile.h"
#include "engine/core/component.h"
#include "platform/background_task.h"

class AccountManager final : public Component {
 public:
  static constexpr int MIN_NAMELENGTH = 2;
  static constexpr int AVATAR_COUNT = 8;

  static inline Handle<AccountManager> instance;

  // Null until a sign-in begins, and after sign-out. Each edit replaces the object, so don't keep the pointer.
  UserProfile* GetUserProfile() const { return userProfile.get(); }
  // A lane that the server has yet to accept carries over from the profile held so far. With `saveToServer` the save
  // ends in one of the two events.
  void SetUserProfile(UserProfile profile, bool saveToServer);
  // Holds a profile from now on, an unfilled one when none is stored.
  void LoadUserProfileFromLocal();
  void ClearUserProfile();
  // Raises neither event.
  void UploadProfileUnlessUploaded() const;
  // Puts back the avatar that a refused edit replaced, on this device only. Unlike an edit, it may be called while the
  // outcome of one is told.
  void PutBackAvatar(int index);

  // Pictures by name. There is none while no avatar is chosen.
  static std::optional<std::string> AvatarPicture(int index);
  std::optional<std::string> GetUserAvatar() const;

  // The default lane in the demo, and while nobody is signed in.
  int GetPreferredLaneIndex() const;
  static int GetDefaultLane();

  // Each of these three restarts its work when called again.
  void SavePreferredLane();
  void DeleteUserAccount();
  // Does nothing when no archive has been packed.
  void UploadEEGZipFiles();

  Event<> e_OnUserProfileUpdated;
  Event<> e_OnUserProfileUpdateFailed;

 private:
  void OnCreate() override;

  Routine SaveUserProfile(bool saveToServer);
  Routine SyncLane();
  Routine DeleteAccount();
  Routine UploadEEGArchive(std::string path);

  std::unique_ptr<UserProfile> userProfile;
  RoutineHandle saving, laneSync, deletion, eegUpload;
  // Of the last archive sent.
  std::shared_ptr<BackgroundTask> removal;
};
