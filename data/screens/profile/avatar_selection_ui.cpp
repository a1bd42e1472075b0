/*
 * Lets the user pick an avatar and saves it through the account service. OnEnable decides whether
 * the panel is shown, SelectAvatar moves the mark, and LockInSelection sends the choice and closes
 * without waiting for the answer. The service's events settle it later, and a failure puts the
 * former avatar back.
 */
#include "data/screens/profile/avatar_selection_ui.h"

#include "data/accounts/account_manager.h"
#include "data/store/notices.h"
#include "engine/core/node.h"
#include "engine/widgets/image.h"
#include "foundation/util/system_helper.h"

void AvatarSelectionUI::OnCreate() {
  AccountManager& account = *AccountManager::instance;
  account.e_OnUserProfileUpdated.Add(*this, [this] { savingChoice = false; });
  account.e_OnUserProfileUpdateFailed.Add(*this, &AvatarSelectionUI::OnSaveFailed);
}

void AvatarSelectionUI::OnEnable() {
  const UserProfile* profile = AccountManager::instance->GetUserProfile();
  // The request is used up as it is read, so the next activation counts as unasked unless
  // OpenFromSettings sets it again.
  const bool asked = std::exchange(AccessedFromSettings, false);
  // Clears the earlier choice and hides the select button until an avatar is picked.
  SelectAvatar(UserProfile::NOT_CHOSEN);
  widgets.cancelButton.SetActive(asked);
  widgets.selectionPanel.SetActive(profile && (asked || profile->GetAvatarIndex() == UserProfile::NOT_CHOSEN));
}

void AvatarSelectionUI::CloseIfChosen() const {
  // Relies on OnEnable having set the panel: if it is hidden there is nothing to choose, and the
  // screen makes way for the welcome screen.
  if (widgets.selectionPanel.IsActiveSelf()) return;
  AccountManager::instance->UploadProfileUnlessUploaded();
  Close();
}

void AvatarSelectionUI::OpenFromSettings() {
  // Set before the node is activated, because OnEnable reads it.
  AccessedFromSettings = true;
  node().SetActive(true);
}

void AvatarSelectionUI::SelectAvatar(int index) {
  selectedAvatar = index;
  for (int i = 0; i < std::ssize(widgets.avatarMarks); ++i) widgets.avatarMarks[i]->SetActive(i == index);
  widgets.selectButton.SetActive(index != UserProfile::NOT_CHOSEN);
}

// Like every edit of the profile, through the account service, which tells whether the server took it.
void AvatarSelectionUI::LockInSelection() {
  AccountManager& account = *AccountManager::instance;
  if (const UserProfile* held = account.GetUserProfile()) {
    UserProfile profile = SystemHelper::DeepClone(*held);
    // The old index and the flag are recorded before SetUserProfile, which replaces the held
    // profile and whose failure handler needs both.
    avatarBefore = held->GetAvatarIndex();
    profile.SetAvatarIndex(selectedAvatar);
    savingChoice = true;
    account.SetUserProfile(std::move(profile), /*saveToServer=*/true);
  }
  if (widgets.avatarProfile) widgets.avatarProfile->picture = account.GetUserAvatar().value_or("");
  Close();
}

// The refused picture goes, as a refused name does: the profile shows the one that the server holds.
void AvatarSelectionUI::OnSaveFailed() {
  // The failure event also comes for edits made on other screens; without this test they would
  // reset the avatar.
  if (!std::exchange(savingChoice, false)) return;
  AccountManager& account = *AccountManager::instance;
  account.PutBackAvatar(avatarBefore);
  if (widgets.avatarProfile) widgets.avatarProfile->picture = account.GetUserAvatar().value_or("");
  notices::EndWaitWith({.header = "ProfileUpdateFailed", .body = "CheckInternet"});
}

void AvatarSelectionUI::Close() const {
  node().SetActive(false);
  if (widgets.welcomeScreen) widgets.welcomeScreen->SetActive(true);
}
