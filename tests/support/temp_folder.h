// A fresh folder that is deleted, with all it holds, when this object is.
#pragma once

#include "platform/storage/files.h"

class TempFolder {
 public:
  // Names the folder that holds a test run's temporary folders, for the processes that the run starts.
  static constexpr const char* RUN_FOLDER_VARIABLE = "TAMSEL_TEST_RUN_FOLDER";

  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() { static_cast<void>(RemoveFolder(folder)); }

  const Path& path() const { return folder; }

 private:
  Path folder;
};
