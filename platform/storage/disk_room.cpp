/*
 * Answers how much may still be written at a path, from statvfs or, while a small disk is set,
 * from its capacity less what its files hold. Free looks for the small disk first and Spares
 * weighs Free against the reserve, while WouldOverfill heeds the small disk alone. The reserve is
 * atomic and the small disk sits behind a mutex, so that different threads can ask.
 */
#include "platform/storage/disk_room.h"

#include <sys/statvfs.h>

#include <atomic>
#include <cerrno>
#include <limits>

namespace {

std::atomic<std::uint64_t> reserve{0};

struct SmallDisk {
  Path folder;
  std::uint64_t capacity = 0;
};

std::mutex smallDiskLock;
std::optional<SmallDisk> smallDisk;

std::uint64_t BytesIn(const Path& folder) {
  std::uint64_t bytes = 0;
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code ignored;
    if (entry->is_regular_file(ignored)) bytes += entry->file_size(ignored);
  }
  return bytes;
}

// Compares the paths as text, without asking the disk: seen from /a/b, /a/b/c is "c" and within,
// /a/x is "../x" and not. The folder itself gives "." and counts as within.
bool IsWithin(const Path& path, const Path& folder) {
  const Path relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
  return !relative.empty() && *relative.begin() != "..";
}

// What is left of the small disk that holds `path`, if one does.
std::optional<std::uint64_t> LeftOnSmallDisk(const Path& path) {
  const std::lock_guard lock(smallDiskLock);
  if (!smallDisk || !IsWithin(path, smallDisk->folder)) return std::nullopt;
  const std::uint64_t used = BytesIn(smallDisk->folder);
  return used < smallDisk->capacity ? smallDisk->capacity - used : 0;
}

}  // namespace

namespace disk_room {

std::uint64_t Free(const Path& path) {
  if (const auto left = LeftOnSmallDisk(path)) return *left;
  // The nearest folder that is there: the path itself may be yet to be made.
  Path existing = path;
  // The root is its own parent, which ends the climb; a relative path can run out to an empty one,
  // which is then asked about as ".".
  while (!existing.empty() && !FolderExists(existing) && existing != existing.parent_path())
    existing = existing.parent_path();
  struct statvfs facts{};
  if (::statvfs(existing.empty() ? "." : existing.c_str(), &facts) != 0)
    return std::numeric_limits<std::uint64_t>::max();
  return static_cast<std::uint64_t>(facts.f_bavail) * facts.f_frsize;
}

void SetReserve(std::uint64_t bytes) { reserve = bytes; }

std::uint64_t Reserve() { return reserve; }

bool Spares(const Path& path, std::uint64_t bytes) {
  const std::uint64_t free = Free(path);
  // Comparing first keeps the unsigned subtraction from wrapping. With 100 bytes free and a
  // reserve of 80, 20 can be spared and 21 cannot.
  return free >= bytes && free - bytes >= Reserve();
}

bool WouldOverfill(const Path& path, std::uint64_t bytes) {
  const auto left = LeftOnSmallDisk(path);
  if (!left || bytes <= *left) return false;
  errno = ENOSPC;
  return true;
}

}  // namespace disk_room

ScopedSmallDisk::ScopedSmallDisk(Path folder, std::uint64_t capacity) {
  const std::lock_guard lock(smallDiskLock);
  smallDisk = SmallDisk{std::move(folder), capacity};
}

ScopedSmallDisk::~ScopedSmallDisk() {
  const std::lock_guard lock(smallDiskLock);
  smallDisk.reset();
}

void ScopedSmallDisk::Resize(std::uint64_t capacity) {
  const std::lock_guard lock(smallDiskLock);
  smallDisk->capacity = capacity;
}

std::uint64_t ScopedSmallDisk::Used() const {
  const std::lock_guard lock(smallDiskLock);
  return BytesIn(smallDisk->folder);
}
