/*
 * Leads the user from the sign-out button to the actual logout, with up to two questions on the
 * way. TryLogout first looks for training records that have not been uploaded, then for zipped EEG
 * files, and asks for confirmation directly only when it finds neither. The warning offers to send
 * the data or to go on to the confirmation, whose first button performs the logout.
 */
#include "data/screens/logout_ui.h"

#include "data/accounts/account_manager.h"
#include "data/accounts/login_manager.h"
#include "data/records/brain_training_module_data.h"
#include "data/store/local_data_system.h"
#include "data/store/saved_data_syncer.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/text/text_manager.h"
#include "platform/strings.h"

namespace {

// The token knows only of uploads that have failed, not of those that are still on their way. A module file that was
// set aside could not be read, so what it holds may never have been sent.
bool HasUnuploadedRecords() {
  // Without a signed-in token the answer is false, whatever the module or the set-aside files
  // hold.
  const LoginToken* token = SignedInToken();
  const auto module = SavedDataSyncer::instance->GetLiveModuleData();
  return token &&
         (token->HasUnuploadedUserFiles() || (module && module->HasPendingUploads()) ||
          !LocalDataSystem::SetAsideFiles(SavedData::SavedDataType::ModuleData, /*userSpecific=*/true).empty());
}

void SendRecords() {
  SavedDataSyncer& syncer = *SavedDataSyncer::instance;
  syncer.StartRoutine(syncer.SyncAllUnuploadedUserFiles());
}

void HideQuestion() { PopupManager::instance->Hide_TwoButtonPopup(); }

}  // namespace

void LogoutUI::OnCreate() { LoginManager::instance->e_OnLogoutSuccessful.Add(*this, ShowLogoutSuccessfulPopup); }

void LogoutUI::TryLogout() {
  // The last chance: the files that were set aside go with the user's folder.
  if (const auto module = SavedDataSyncer::instance->GetLiveModuleData()) module->RescueSetAsideFiles();
  // Only one warning is shown per attempt. If both records and EEG files are waiting, the records
  // come first, and the EEG files are asked about on a later attempt, once the records are
  // through.
  if (HasUnuploadedRecords()) return WarnOfUnuploadedData(SendRecords);
  if (SignedInToken() && SignedInToken()->HasUnuploadedEEGZippedFiles())
    return WarnOfUnuploadedData([] { AccountManager::instance->UploadEEGZipFiles(); });
  DisplayLogoutShield();
}

void LogoutUI::Logout() { LoginManager::instance->Logout(); }

void LogoutUI::ShowLogoutSuccessfulPopup() {
  PopupManager::instance->Show_ButtonlessPopup({.body = Localized("LogoutSuccessful") + "!"});
}

void LogoutUI::WarnOfUnuploadedData(Action send) {
  // The action is moved into the closure because it runs after this method has returned, when the
  // parameter is gone.
  const auto hideAndSend = [send = std::move(send)] {
    HideQuestion();
    send();
  };
  // Autohide is off, so each action deals with the popup itself: sending and closing hide it,
  // while Ignore puts the confirmation up through the same popup call.
  PopupManager::instance->Show_TwoButtonPopup({.header = "LogoutHasUnuploadedHeader",
                                               .body = "LogoutHasUnuploadedMessage",
                                               .button1Text = "SyncData",
                                               .button2Text = "Ignore",
                                               .button1Action = hideAndSend,
                                               .button2Action = DisplayLogoutShield,
                                               .closeButtonAction = HideQuestion,
                                               .autohideAfterAction = false,
                                               .width = 760,
                                               .height = 310});
}

void LogoutUI::DisplayLogoutShield() {
  std::string body = Trim(Localized("LogoutConfirmationMessage"));
  // Checked afresh, since Ignore leads here with the records still unsent. EEG files on their own
  // do not add this sentence.
  if (HasUnuploadedRecords()) body += " " + Localized("LogoutWarning");
  PopupManager::instance->Show_TwoButtonPopup({.header = "Logout",
                                               .body = body,
                                               .button1Text = "Logout",
                                               .button2Text = "Button_Cancel",
                                               .button1Action = Logout,
                                               .width = 650});
}
