// The room left on the disk. The records' store keeps a reserve on it: whatever only grows beside the records (a
// recording, the message log, the packed recordings) writes while that much stays free, so that a finished game or
// ride can always be saved.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>

#include "platform/storage/files.h"

namespace disk_room {

// What may still be written on the disk that holds `path`; the largest number when the disk will not say.
std::uint64_t Free(const Path& path);

// Set by the records' store, read on any thread.
void SetReserve(std::uint64_t bytes);
std::uint64_t Reserve();

// Whether `bytes` more can be written beside `path` and leave the reserve free.
bool Spares(const Path& path, std::uint64_t bytes);

// Whether a write of `bytes` to `path` would pass the end of a small disk that a test made; errno is then ENOSPC.
bool WouldOverfill(const Path& path, std::uint64_t bytes);

}  // namespace disk_room

// While one lives, the folder behaves as a disk of `capacity` bytes, for writes on any thread: what the files in it
// hold is taken from it, the room says what is left, and a write that would pass its end fails as on a full disk.
// A smaller capacity later stands for a disk that something else fills; a larger one for room that comes back.
class ScopedSmallDisk {
 public:
  ScopedSmallDisk(Path folder, std::uint64_t capacity);
  ScopedSmallDisk(const ScopedSmallDisk&) = delete;
  ScopedSmallDisk& operator=(const ScopedSmallDisk&) = delete;
  ~ScopedSmallDisk();

  void Resize(std::uint64_t capacity);
  // What the files in the folder hold.
  std::uint64_t Used() const;
};
