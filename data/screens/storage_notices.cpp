/*
 * Collects in every update what the local store has to report, and holds it until `IsCalm` allows
 * a message. One update shows at most one: unsaved results go first, and the kinds set aside stay
 * in `setAside` for a later one. `resultsNotStoredTold` keeps the first message from coming back
 * while the same trouble lasts.
 */
#include "data/screens/storage_notices.h"

#include <algorithm>

#include "data/accounts/login_manager.h"
#include "data/store/local_data_system.h"
#include "data/store/notices.h"
#include "data/store/saved_data_syncer.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/text/text_manager.h"

namespace {

using Type = SavedData::SavedDataType;

const char* SentenceFor(Type type) {
  switch (type) {
    case Type::Settings: return "Unreadable_Settings";
    case Type::VudozIderConnections:
    case Type::MageneConnections: return "Unreadable_Devices";
    case Type::LoginToken: return "Unreadable_SignIn";
    case Type::UserProfile: return "Unreadable_Profile";
    // Only a sync that reached the server has brought the history back.
    case Type::ModuleData:
      return SavedDataSyncer::instance && SavedDataSyncer::instance->HasLoadedHistory() ? "Unreadable_History"
                                                                                        : "Unreadable_HistoryNotLoaded";
    default: return nullptr;
  }
}

// A save of the module that failed with no game or ride in it lost nothing that the file does not hold.
bool AreResultsUnsaved() {
  return LocalDataSystem::instance &&
         LocalDataSystem::instance->HoldsUnsavedResult(Type::ModuleData, /*userSpecific=*/true);
}

}  // namespace

void StorageNotices::NoteResultsNotStoredTold() {
  // Holds until `Update` finds no unsaved result.
  if (instance) instance->resultsNotStoredTold = true;
}

std::vector<std::string> StorageNotices::SetAsideSentences(const std::vector<Type>& kinds) {
  std::vector<std::string> sentences;
  // Kinds without a sentence drop out. The two kinds of connections share a key, so both together
  // give one sentence.
  for (const Type type : kinds)
    if (const char* key = SentenceFor(type); key && std::ranges::find(sentences, key) == sentences.end())
      sentences.emplace_back(key);
  return sentences;
}

void StorageNotices::OnCreate() {
  if (!instance) instance = this;
  // The sign-in screen is calm once its form is there to use. A sign-in moves on to the hub, which is calm too.
  if (const Handle<LoginManager>& login = LoginManager::instance) {
    login->e_OnCheckTokenDone.Add(*this, [this] { signInFormShown = true; });
    // A sign-in that succeeds leaves this false; the hub is then judged by its scene.
    login->e_OnLoginAuthInitiated.Add(*this, [this] { signInFormShown = false; });
    login->e_OnLoginFailed.Add(*this, [this](const std::string&) { signInFormShown = true; });
  }
}

bool StorageNotices::IsCalm() const {
  const Handle<SceneLoader>& loader = SceneLoader::instance;
  // Without a popup manager or a scene loader the answer is no, so a notice waits instead of being
  // lost.
  if (!PopupManager::instance || PopupManager::instance->IsAnyShown() || notices::IsBlockerShowing()) return false;
  if (!loader || loader->IsSwitching()) return false;
  const SCENE scene = loader->CurrentActiveScene;
  return (scene == SCENE::Login && signInFormShown) || scene == SCENE::TamselCenter || scene == SCENE::DemoCenter;
}

void StorageNotices::Update() {
  // Taking the kinds empties the store's own list, so they must be kept here until they are told.
  if (LocalDataSystem::instance)
    for (const Type type : LocalDataSystem::instance->TakeSetAsideKinds()) setAside.push_back(type);
  const bool unsaved = AreResultsUnsaved();
  // Once the results are in a file, a later failure is news again.
  if (!unsaved) resultsNotStoredTold = false;
  const std::vector<std::string> sentences = SetAsideSentences(setAside);
  const bool tellUnsaved = unsaved && !resultsNotStoredTold;
  if ((sentences.empty() && !tellUnsaved) || !IsCalm()) return;

  if (tellUnsaved) {
    // Returns with `setAside` untouched, so its message follows when it is calm again.
    resultsNotStoredTold = true;
    return notices::Show({.header = "ResultsNotStoredHeader", .body = "ResultsNotStoredMessage", .height = 340});
  }
  // `sentences` was made from the list before, so clearing it here loses nothing.
  setAside.clear();
  std::string body;
  for (const std::string& key : sentences) body += (body.empty() ? "" : "\n") + Localized(key);
  // Each sentence adds 50 to the height: two make 330.
  notices::Show({.header = "UnreadableHeader",
                 .body = body,
                 .width = 640,
                 .height = 230 + 50 * static_cast<float>(sentences.size())});
}
