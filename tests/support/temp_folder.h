// A fresh folder that is deleted, with all it holds, when this object is.
#pragma once

#include "platform/storage/files.h"

class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() { static_cast<void>(RemoveFolder(folder)); }

  const Path& path() const { return folder; }

 private:
  Path folder;
};
