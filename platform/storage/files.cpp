/*
 * Reads, replaces, lists and deletes files, and turns errno into a sentence for the caller.
 * WriteFileAtomically makes the folder, writes and syncs a temporary file beside the target, then
 * has MoveIntoPlace rename it over the target and sync the folder, so that a reader finds the old
 * bytes or the new, not a part of them. From the creation of the temporary file on, each step
 * first asks the thread's write fault, if one is set, whether to fail.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/storage/disk_room.h"

namespace {

using Step = ScopedWriteFault::Step;

// One per thread, so a ScopedWriteFault touches only writes on the thread that made it, and has to
// end on that thread too.
thread_local std::function<bool(Step)> writeFault;

class Descriptor {
 public:
  Descriptor(const Path& path, int flags) : fd(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }

  const int fd;
};

// Sets errno as a failed system call would, so that the callers' usual error paths report it. EIO
// is also not EINTR, which the write loop would retry.
bool Faulted(Step step) {
  if (!writeFault || !writeFault(step)) return false;
  errno = EIO;
  return true;
}

// Reads errno, so call it before anything else that may change it.
Failure SystemFailure(std::string_view verb, const Path& path) {
  return Fail("cannot {} {}: {}", verb, path.string(), std::generic_category().message(errno));
}

Path TemporaryFor(const Path& path) { return path.string() + ".tmp"; }

Status WriteAndSync(const Path& path, std::string_view bytes) {
  if (Faulted(Step::Create)) return SystemFailure("create", path);
  if (disk_room::WouldOverfill(path, bytes.size())) return SystemFailure("write", path);
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  if (file.fd < 0) return SystemFailure("create", path);
  while (!bytes.empty()) {
    const ssize_t written = Faulted(Step::Write) ? -1 : ::write(file.fd, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return SystemFailure("write", path);
    // A write may take only some of the bytes; the rest goes round again, as does a write that a
    // signal interrupted.
    if (written > 0) bytes.remove_prefix(written);
  }
  if (Faulted(Step::Sync) || ::fsync(file.fd) != 0) return SystemFailure("sync", path);
  return {};
}

// The disk gives entries in no set order, hence the sort. A folder that cannot be opened gives an
// empty list.
std::vector<Path> ListEntries(const Path& folder, bool (*isWanted)(const Path&)) {
  std::vector<Path> entries;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
    if (isWanted(entry->path())) entries.push_back(entry->path());
  std::ranges::sort(entries);
  return entries;
}

}  // namespace

Result<std::string> ReadFile(const Path& path, size_t maxBytes) {
  // Opening a pipe or a device for reading may wait for ever, so nothing waits, and only a regular file is read.
  const Descriptor file(path, O_RDONLY | O_NONBLOCK);
  if (file.fd < 0) return SystemFailure("open", path);
  struct stat facts{};
  if (::fstat(file.fd, &facts) != 0) return SystemFailure("examine", path);
  if (!S_ISREG(facts.st_mode)) return Fail("{} is not a regular file", path.string());
  if (static_cast<unsigned long long>(facts.st_size) > maxBytes)
    return Fail("{} is larger than {} bytes", path.string(), maxBytes);
  std::string bytes;
  bytes.reserve(static_cast<size_t>(facts.st_size));
  char block[1 << 16];
  for (;;) {
    const ssize_t count = ::read(file.fd, block, sizeof block);
    if (count == 0) return bytes;
    if (count < 0 && errno != EINTR) return SystemFailure("read", path);
    if (count > 0) bytes.append(block, count);
    // The file may have grown since fstat, so the limit is held against what was really read.
    if (bytes.size() > maxBytes) return Fail("{} is larger than {} bytes", path.string(), maxBytes);
  }
}

Status WriteFileAtomically(const Path& path, std::string_view bytes) {
  const Path folder = path.has_parent_path() ? path.parent_path() : ".";
  if (Status made = MakeFolders(folder); !made) return made;

  const Path temporary = TemporaryFor(path);
  if (Status written = WriteAndSync(temporary, bytes); !written) {
    ::unlink(temporary.c_str());
    return written;
  }
  return MoveIntoPlace(temporary, path);
}

Status MoveIntoPlace(const Path& finished, const Path& path) {
  if (Faulted(Step::Rename) || ::rename(finished.c_str(), path.c_str()) != 0) {
    // Made before unlink, which could overwrite errno.
    Failure failure = SystemFailure("replace", path);
    ::unlink(finished.c_str());
    return failure;
  }
  const Path folder = path.has_parent_path() ? path.parent_path() : ".";
  const Descriptor directory(folder, O_RDONLY | O_DIRECTORY);
  // The rename is sure to outlast a power cut only once the folder is synced. A failure here comes
  // when `path` already holds the new file.
  if (Faulted(Step::SyncFolder) || ::fsync(directory.fd) != 0) return SystemFailure("sync", folder);
  return {};
}

Status RemoveUnfinishedWrite(const Path& path) { return RemoveFile(TemporaryFor(path)); }

Path BeingRemovedPath(const Path& path) { return path.string() + ".removing"; }

// The rename frees the name at once, before the task deletes anything. If it fails, the task
// deletes the file under its own name, and a file already gone counts as deleted.
std::shared_ptr<BackgroundTask> RemoveLargeFile(const Path& path) {
  const Path removing = BeingRemovedPath(path);
  if (::rename(path.c_str(), removing.c_str()) != 0)
    return std::make_shared<BackgroundTask>([path] { return RemoveFile(path); });
  return std::make_shared<BackgroundTask>([removing] { return RemoveFile(removing); });
}

Status MakeFolders(const Path& folder) {
  if (folder.empty() || FolderExists(folder)) return {};
  if (Status made = MakeFolders(folder.parent_path()); !made) return made;
  if (::mkdir(folder.c_str(), S_IRWXU) == 0) return {};
  // Made while errno is still mkdir's, before FolderExists asks the disk. If another thread or
  // process made the folder in the meantime, mkdir fails but the folder is there, which is
  // success.
  Failure failure = SystemFailure("make the folder", folder);
  if (FolderExists(folder)) return {};
  return failure;
}

Status RemoveFile(const Path& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return SystemFailure("delete", path);
  return {};
}

Status RemoveFolder(const Path& folder) {
  std::error_code error;
  std::filesystem::remove_all(folder, error);
  if (error) return Fail("cannot delete {}: {}", folder.string(), error.message());
  return {};
}

bool FileExists(const Path& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

bool FolderExists(const Path& path) {
  std::error_code ignored;
  return std::filesystem::is_directory(path, ignored);
}

std::vector<Path> ListFiles(const Path& folder) { return ListEntries(folder, FileExists); }

std::vector<Path> ListFolders(const Path& folder) { return ListEntries(folder, FolderExists); }

// On Linux this link leads to the running executable; if it cannot be read, the result is an empty
// path.
Path ProgramFolder() {
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

ScopedWriteFault::ScopedWriteFault(std::function<bool(Step)> shouldFail) { writeFault = std::move(shouldFail); }

ScopedWriteFault::~ScopedWriteFault() { writeFault = nullptr; }
