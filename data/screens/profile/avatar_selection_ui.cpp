#include "data/screens/profile/avatar_selection_ui.h"

#include "data/accounts/account_manager.h"
#include "engine/core/node.h"
#include "engine/widgets/image.h"

void AvatarSelectionUI::OnEnable() {
  const UserProfile* profile = AccountManager::instance->GetUserProfile();
  const bool asked = std::exchange(AccessedFromSettings, false);
  SelectAvatar(UserProfile::NOT_CHOSEN);
  widgets.cancelButton.SetActive(asked);
  widgets.selectionPanel.SetActive(profile && (asked || profile->GetAvatarIndex() == UserProfile::NOT_CHOSEN));
}

void AvatarSelectionUI::CloseIfChosen() const {
  if (widgets.selectionPanel.IsActiveSelf()) return;
  AccountManager::instance->UploadProfileUnlessUploaded();
  Close();
}

void AvatarSelectionUI::OpenFromSettings() {
  AccessedFromSettings = true;
  node().SetActive(true);
}

void AvatarSelectionUI::SelectAvatar(int index) {
  selectedAvatar = index;
  for (int i = 0; i < std::ssize(widgets.avatarMarks); ++i) widgets.avatarMarks[i]->SetActive(i == index);
  widgets.selectButton.SetActive(index != UserProfile::NOT_CHOSEN);
}

void AvatarSelectionUI::LockInSelection() {
  AccountManager& account = *AccountManager::instance;
  if (UserProfile* profile = account.GetUserProfile()) {
    profile->SetAvatarIndex(selectedAvatar);
    profile->SaveToServer();
  }
  if (widgets.avatarProfile) widgets.avatarProfile->picture = account.GetUserAvatar().value_or("");
  Close();
}

void AvatarSelectionUI::Close() const {
  node().SetActive(false);
  if (widgets.welcomeScreen) widgets.welcomeScreen->SetActive(true);
}
