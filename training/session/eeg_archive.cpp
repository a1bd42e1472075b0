/*
 * Packs the files of a folder into one archive, and clears up by file name what an interrupted
 * packing or removal left behind. The state of an archive is held in the mark after its ".zip", so
 * the path functions and TidyArchives must agree on the marks.
 */
#include "training/session/eeg_archive.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/storage/archive.h"
#include "platform/storage/disk_room.h"

namespace {

constexpr std::string_view UNFINISHED_MARK = ".packing";
constexpr std::string_view EARLIER_MARK = ".earlier";
constexpr std::string_view ARCHIVE_END = ".zip";

void Remove(const Path& file, std::string_view what) {
  if (const Status removed = RemoveFile(file); !removed)
    Log::Problem("{}", removed.error());
  else
    Log::Info("{} was removed: {}", what, file.filename().string());
}

}  // namespace

Path UnfinishedArchivePath(const Path& archivePath) { return archivePath.string() + std::string(UNFINISHED_MARK); }

Path EarlierArchivePath(const Path& archivePath) { return archivePath.string() + std::string(EARLIER_MARK); }

// Must not run while one of these archives is being packed, as it would remove the unfinished
// file.
void TidyArchives(const Path& folder, const Path& archivePath) {
  const std::string removingMark = BeingRemovedPath("").string();
  for (const Path& file : ListFiles(folder)) {
    const std::string name = file.filename().string();
    // The archive that the file belongs to, which is named up to the end of ".zip".
    const size_t end = name.rfind(std::string(ARCHIVE_END) + ".");
    // For "ride.zip.packing" the archive is "ride.zip" and the mark ".packing". A finished
    // "ride.zip" has no dot after its ending and is passed over here.
    if (end == std::string::npos) continue;
    const Path archive = folder / name.substr(0, end + ARCHIVE_END.size());
    if (!archivePath.empty() && archive.filename() != archivePath.filename()) continue;
    const std::string_view mark = std::string_view(name).substr(end + ARCHIVE_END.size());
    // Only the start is compared, so that temporary files with more after the mark go too.
    if (mark.starts_with(UNFINISHED_MARK)) {
      Remove(file, "An unfinished archive of recordings");
    } else if (mark.ends_with(removingMark)) {
      // Tested before the earlier mark, so that an earlier archive whose removal had begun is
      // removed and not put back.
      Remove(file, "An archive of recordings that was being removed");
    } else if (mark != EARLIER_MARK) {
      continue;
    } else if (FileExists(archive)) {
      Remove(file, "An archive of recordings that a newer one replaced");
    } else if (std::error_code error; std::filesystem::rename(file, archive, error), error) {
      Log::Problem("Cannot put back the archive of recordings {}: {}", name, error.message());
    } else {
      Log::Info("The archive of recordings that was being replaced was put back: {}", archive.filename().string());
    }
  }
}

Status PackRecordings(const Path& folder, const Path& archivePath, std::vector<std::string>& leftOut) {
  std::vector<Path> recordings;
  std::error_code error;
  // A folder that is missing sets the error, which ends the loop with an empty list.
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
    if (!FolderExists(entry->path())) recordings.push_back(entry->path());
  // A directory is listed in no set order; sorting gives the same files the same order each time.
  std::ranges::sort(recordings);
  bool roomLeft = true;
  Status packed = archive::PackFiles(recordings, archivePath, MAX_RECORDING_BYTES, leftOut,
                                     [&] { return roomLeft = disk_room::Spares(archivePath, 0); });
  if (!packed && !roomLeft)
    return Fail("the recordings were not packed: the last {} KB of the disk are kept for the records",
                disk_room::Reserve() >> 10);
  return packed;
}
