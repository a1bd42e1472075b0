#include "training/session/eeg_archive.h"

#include <algorithm>

#include "platform/storage/archive.h"

Status PackRecordings(const Path& folder, const Path& archivePath, std::vector<std::string>& leftOut) {
  std::vector<Path> recordings;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
    if (!FolderExists(entry->path())) recordings.push_back(entry->path());
  std::ranges::sort(recordings);
  return archive::PackFiles(recordings, archivePath, MAX_RECORDING_BYTES, leftOut);
}
