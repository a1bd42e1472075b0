// Tells the user, once and in words, what the local store could not do: a file that had to be set aside because it
// could not be read, and results that could not be written yet. It waits for a calm moment: a screen between
// activities, with no popup, wait or change of scene under way.
#pragma once

#include <vector>

#include "data/store/saved_data.h"
#include "engine/core/component.h"

class StorageNotices final : public Component {
 public:
  static inline Handle<StorageNotices> instance;

  // Another message has said already that the results are not stored.
  static void NoteResultsNotStoredTold();

  // One sentence key for each kind, in the order given, without repeats.
  static std::vector<std::string> SetAsideSentences(const std::vector<SavedData::SavedDataType>& kinds);

 private:
  void OnCreate() override;
  void Update() override;
  bool IsCalm() const;

  std::vector<SavedData::SavedDataType> setAside;
  bool resultsNotStoredTold = false;
  bool signInFormShown = false;
};
