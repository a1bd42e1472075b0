#include "training/session/eeg_archive.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/storage/archive.h"
#include "platform/storage/disk_room.h"

namespace {

constexpr std::string_view UNFINISHED_MARK = ".packing";

}  // namespace

Path UnfinishedArchivePath(const Path& archivePath) { return archivePath.string() + std::string(UNFINISHED_MARK); }

void RemoveUnfinishedArchives(const Path& folder, const Path& archivePath) {
  const std::string start = archivePath.empty() ? "" : UnfinishedArchivePath(archivePath).filename().string();
  for (const Path& file : ListFiles(folder)) {
    const std::string name = file.filename().string();
    const bool unfinished =
        start.empty() ? name.find(".zip" + std::string(UNFINISHED_MARK)) != std::string::npos : name.starts_with(start);
    if (!unfinished) continue;
    if (const Status removed = RemoveFile(file); !removed)
      Log::Problem("{}", removed.error());
    else
      Log::Info("An unfinished archive of recordings was removed: {}", name);
  }
}

Status PackRecordings(const Path& folder, const Path& archivePath, std::vector<std::string>& leftOut) {
  std::vector<Path> recordings;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
    if (!FolderExists(entry->path())) recordings.push_back(entry->path());
  std::ranges::sort(recordings);
  bool roomLeft = true;
  Status packed = archive::PackFiles(recordings, archivePath, MAX_RECORDING_BYTES, leftOut,
                                     [&] { return roomLeft = disk_room::Spares(archivePath, 0); });
  if (!packed && !roomLeft)
    return Fail("the recordings were not packed: the last {} KB of the disk are kept for the records",
                disk_room::Reserve() >> 10);
  return packed;
}
