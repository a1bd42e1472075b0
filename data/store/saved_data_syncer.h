// Sends every game, ride and progress that still waits, in passes with retries, and then reloads
// the user's history from the server. Runs at sign-in, and on request before signing out.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"

class BrainTrainingModuleData;
class ModuleData;

class SavedDataSyncer : public Component {
 public:
  static constexpr int MAX_RETRY_COUNT = 3;

  static inline Handle<SavedDataSyncer> instance;

  // Ends early when the server is out of reach. The token's flag is left set while anything waits.
  Routine SyncModuleData(std::shared_ptr<BrainTrainingModuleData> moduleData, bool deactivateWaitBlockerAfter);
  // Syncs the live module data, or else that in the user's file, and tells the outcome in a popup.
  Routine SyncAllUnuploadedUserFiles();

  // The module data last synced for the signed-in user, for as long as its owner keeps it.
  std::shared_ptr<BrainTrainingModuleData> GetLiveModuleData() const;
  // Whether the last sync read the user's history from the server.
  bool HasLoadedHistory() const { return historyLoaded; }

 private:
  void OnCreate() override;
  void NoteHistoryLoaded() { historyLoaded = true; }

  std::weak_ptr<BrainTrainingModuleData> liveModuleData;
  std::string liveModuleUser;
  bool historyLoaded = false;
};
