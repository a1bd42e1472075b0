// Whole-file reading and writing. Nothing here throws, and all that it creates is for the owner's eyes only.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/background_task.h"
#include "platform/result.h"

using Path = std::filesystem::path;

constexpr size_t DEFAULT_FILE_LIMIT = size_t{256} << 20;

Result<std::string> ReadFile(const Path& path, size_t maxBytes = DEFAULT_FILE_LIMIT);

// Writes a temporary file, syncs it, renames it and syncs the folder, which is made when missing. Whatever happens on
// the way, the path holds all of the old bytes or all of the new.
Status WriteFileAtomically(const Path& path, std::string_view bytes);
// The end of such a write for a file that was written elsewhere, and synced: renames it over `path` and syncs the
// folder. A failure removes the finished file and leaves the old one whole.
Status MoveIntoPlace(const Path& finished, const Path& path);
// Removes the temporary file that a write to `path` left when the process ended in the middle of it.
Status RemoveUnfinishedWrite(const Path& path);

// For a large file, whose removal can keep the disk busy for tens of milliseconds: it is gone from `path` at once, and
// removed beside the main loop. The task is kept until it is done.
std::shared_ptr<BackgroundTask> RemoveLargeFile(const Path& path);
// Where such a file lies until it is removed, and where it is left when the process ends first.
Path BeingRemovedPath(const Path& path);

Status MakeFolders(const Path& folder);
// Removing what is not there succeeds.
Status RemoveFile(const Path& path);
Status RemoveFolder(const Path& folder);
bool FileExists(const Path& path);
bool FolderExists(const Path& path);
// The regular files directly in a folder, sorted; none when the folder is missing.
std::vector<Path> ListFiles(const Path& folder);
// The same for the folders in it.
std::vector<Path> ListFolders(const Path& folder);

// The folder of the running program.
Path ProgramFolder();

// While one lives, each step of an atomic write on this thread first asks it whether to fail.
class ScopedWriteFault {
 public:
  enum class Step { Create, Write, Sync, Rename, SyncFolder };

  explicit ScopedWriteFault(std::function<bool(Step)> shouldFail);
  ScopedWriteFault(const ScopedWriteFault&) = delete;
  ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;
  ~ScopedWriteFault();
};
