/*
 * Sets the riding mode and leads on to the hub. Start picks the sensor mode, hides the choice and
 * leaves at once, while SelectGroupType does the same with the index of a pressed button and also
 * saves it in the profile.
 */
#include "data/screens/login/group_type_selection_ui.h"

#include "data/accounts/account_manager.h"
#include "data/store/notices.h"
#include "engine/widgets/groups.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/startup/application_manager.h"

void GroupTypeSelectionUI::Start() {
  SetMageneAccess(WITH_SENSOR);
  selectionPanel.SetActive(false);
  AccountManager::instance->UploadProfileUnlessUploaded();
  Leave();
}

void GroupTypeSelectionUI::SelectGroupType(int index) {
  // Without a profile nothing is saved, but the mode is still set and the screen still moves on.
  if (UserProfile* profile = AccountManager::instance->GetUserProfile()) {
    profile->SetGroupType(index);
    profile->SaveToServer();
  }
  SetMageneAccess(index);
  Leave();
}

void GroupTypeSelectionUI::SetMageneAccess(int index) {
  if (index == WITH_SENSOR || index == WITHOUT_SENSOR)
    ApplicationManager::instance->controlBikeViaSensor = index == WITH_SENSOR;
}

void GroupTypeSelectionUI::Leave() {
  auto& group = node().GetOrAdd<OpacityGroup>();
  group.alpha = 0;
  group.interactable = false;
  GoToTamselCenter();
}

// Shows the loading notice only if there is something to wait for. GoToTamselCenter restarts this
// routine, so a repeated call replaces the wait instead of adding a second one.
Routine GroupTypeSelectionUI::OpenHubWhenReady() {
  if (isSettingUp()) notices::ShowLoading("Please Wait", "Loading module data...");
  co_await Until([this] { return !isSettingUp(); });
  notices::HideLoading();
  SceneLoader::instance->LoadScene(SCENE::TamselCenter, SCENE::Main, /*withLoadingScreen=*/true);
}
