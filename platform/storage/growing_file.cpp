/*
 * Opens an append-only stream and pushes each piece through to the system before Append returns.
 * The unique_ptr closes the stream, so a descriptor needs closing by hand only while no stream
 * owns it.
 */
#include "platform/storage/growing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/storage/disk_room.h"

namespace {

Failure CannotWrite(const Path& path) {
  return Fail("cannot write {}: {}", path.string(), std::generic_category().message(errno));
}

}  // namespace

Result<GrowingFile> GrowingFile::Open(const Path& path, Mode mode) {
  if (const Status made = MakeFolders(path.parent_path()); !made) return Failure{made.error()};
  // O_APPEND puts each write at the file's end, so Continue adds after what is there and Replace
  // starts from an emptied file.
  const int flags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (mode == Mode::Replace ? O_TRUNC : 0);
  const int descriptor = ::open(path.c_str(), flags, S_IRUSR | S_IWUSR);
  if (descriptor < 0) return CannotWrite(path);
  if (std::FILE* stream = ::fdopen(descriptor, "a")) return GrowingFile(path, stream);
  // The message is made before close, which may overwrite errno.
  const Failure failure = CannotWrite(path);
  ::close(descriptor);
  return failure;
}

Status GrowingFile::Append(std::string_view bytes) {
  if (disk_room::WouldOverfill(path, bytes.size())) return CannotWrite(path);
  if (std::fwrite(bytes.data(), 1, bytes.size(), stream.get()) != bytes.size() || std::fflush(stream.get()) != 0)
    return CannotWrite(path);
  return {};
}
