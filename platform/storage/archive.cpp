#include "platform/storage/archive.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>

namespace archive {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using ZipFile = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// Archives are written on the main loop, where time matters more than the last tenth of the size.
constexpr zip_uint32_t FASTEST_DEFLATE = 1;

// Where a kind of ZIP header keeps the length of its name, and where the name begins. The length
// of the extra fields follows that of the name, and the fields themselves follow the name.
struct HeaderLayout {
  std::size_t nameLengthAt;
  std::size_t nameAt;
};
constexpr HeaderLayout LOCAL_HEADER{26, 30};
constexpr HeaderLayout CENTRAL_HEADER{28, 46};
constexpr std::size_t DIRECTORY_OFFSET_FROM_END = 6;  // in an archive without a comment
constexpr std::size_t EXTRA_FIELD_HEADER_SIZE = 4;
constexpr std::size_t AES_FIELD_ID = 0x9901;
constexpr char AES_VENDOR_VERSION = 1;

std::size_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t width) {
  std::size_t value = 0;
  for (std::size_t i = 0; i < width; ++i) value |= std::size_t{static_cast<std::uint8_t>(bytes.at(at + i))} << (8 * i);
  return value;
}

void SetAesVendorVersion(std::string& bytes, std::size_t header, HeaderLayout layout) {
  std::size_t field = header + layout.nameAt + LittleEndian(bytes, header + layout.nameLengthAt, 2);
  const std::size_t end = field + LittleEndian(bytes, header + layout.nameLengthAt + 2, 2);
  for (; field < end; field += EXTRA_FIELD_HEADER_SIZE + LittleEndian(bytes, field + 2, 2))
    if (LittleEndian(bytes, field, 2) == AES_FIELD_ID) bytes.at(field + EXTRA_FIELD_HEADER_SIZE) = AES_VENDOR_VERSION;
}

Source MemorySource(std::string_view bytes) {
  return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

// The archive takes a share of the source, so the source can still be read once it is closed.
Result<Zip> Open(const Source& source, int flags) {
  if (!source) return Failure{"out of memory"};
  zip_error_t error;
  zip_error_init(&error);
  Zip zip(zip_open_from_source(source.get(), flags, &error), zip_discard);
  const std::string reason = zip_error_strerror(&error);
  zip_error_fini(&error);
  if (!zip) return Failure{reason};
  zip_source_keep(source.get());
  return zip;
}

bool Add(zip_t* zip, const Entry& entry, const char* password) {
  Source content = MemorySource(entry.content);
  const zip_int64_t added = zip_file_add(zip, entry.name.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
  if (added < 0) return false;
  static_cast<void>(content.release());  // the archive owns it now
  const auto index = static_cast<zip_uint64_t>(added);
  return zip_set_file_compression(zip, index, ZIP_CM_DEFLATE, FASTEST_DEFLATE) == 0 &&
         (!password || zip_file_set_encryption(zip, index, ZIP_EM_AES_256, password) == 0);
}

Result<std::string> ReadAll(const Source& source) {
  zip_stat_t stat;
  if (zip_source_stat(source.get(), &stat) != 0 || zip_source_open(source.get()) != 0)
    return Failure{zip_error_strerror(zip_source_error(source.get()))};
  std::string bytes(stat.size, '\0');
  const zip_int64_t count = zip_source_read(source.get(), bytes.data(), bytes.size());
  zip_source_close(source.get());
  if (count != std::ssize(bytes)) return Failure{"the archive could not be read back"};
  return bytes;
}

Result<std::string> PackEntries(std::span<const Entry> entries, const char* password) {
  const Source target = MemorySource({});
  auto zip = Open(target, ZIP_TRUNCATE);
  if (!zip) return Failure{zip.error()};
  for (const Entry& entry : entries)
    if (!Add(zip->get(), entry, password)) return Failure{zip_strerror(zip->get())};
  if (zip_close(zip->get()) != 0) return Failure{zip_strerror(zip->get())};
  static_cast<void>(zip->release());  // closing has freed it
  return ReadAll(target);
}

// Why a file cannot go into an archive of files, if it cannot. Nothing here waits on a pipe or a device.
std::optional<std::string> ReasonToLeaveOut(const std::filesystem::path& file, std::uint64_t maxBytes) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fmt::format("{} cannot be opened", file.string());
  struct stat facts = {};
  const bool examined = ::fstat(fd, &facts) == 0;
  ::close(fd);
  if (!examined) return fmt::format("{} cannot be examined", file.string());
  if (!S_ISREG(facts.st_mode)) return fmt::format("{} is not a regular file", file.string());
  if (static_cast<std::uint64_t>(facts.st_size) > maxBytes)
    return fmt::format("{} is larger than {} bytes", file.string(), maxBytes);
  return std::nullopt;
}

Status SyncFile(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  const bool synced = fd >= 0 && ::fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  if (!synced) return Fail("cannot sync {}", file.string());
  return {};
}

}  // namespace

Status PackFiles(std::span<const std::filesystem::path> files, const std::filesystem::path& archivePath,
                 std::uint64_t maxFileBytes, std::vector<std::string>& leftOut,
                 const std::function<bool()>& keepGoing) {
  std::vector<std::filesystem::path> packed;
  for (const std::filesystem::path& file : files) {
    if (auto reason = ReasonToLeaveOut(file, maxFileBytes))
      leftOut.push_back(std::move(*reason));
    else
      packed.push_back(file);
  }
  if (packed.empty()) return {};
  // The archive is written to a temporary file beside it, which takes the archive's permissions: so the archive is
  // there first, for the owner's eyes only.
  const int made =
      ::open(archivePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (made < 0) return Fail("cannot create {}: {}", archivePath.string(), std::strerror(errno));
  ::close(made);
  struct RemovedUnlessKept {
    ~RemovedUnlessKept() {
      if (!kept) ::unlink(path.c_str());
    }
    const std::filesystem::path& path;
    bool kept = false;
  } archive{archivePath};
  int code = 0;
  Zip zip(zip_open(archivePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code), zip_discard);
  if (!zip) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    Failure failure = Fail("cannot create {}: {}", archivePath.string(), zip_error_strerror(&error));
    zip_error_fini(&error);
    return failure;
  }
  for (const std::filesystem::path& file : packed) {
    // The file is opened only when the archive is written, and read a block at a time.
    Source content(zip_source_file(zip.get(), file.c_str(), 0, -1), zip_source_free);
    if (!content) return Failure{zip_strerror(zip.get())};
    const zip_int64_t added = zip_file_add(zip.get(), file.filename().c_str(), content.get(), ZIP_FL_ENC_UTF_8);
    if (added < 0) return Failure{zip_strerror(zip.get())};
    static_cast<void>(content.release());  // the archive owns it now
    if (zip_set_file_compression(zip.get(), static_cast<zip_uint64_t>(added), ZIP_CM_DEFLATE, FASTEST_DEFLATE) != 0)
      return Failure{zip_strerror(zip.get())};
  }
  if (keepGoing) {
    const auto asked = [](zip_t* /*zip*/, void* keepGoing) {
      return (*static_cast<const std::function<bool()>*>(keepGoing))() ? 0 : 1;
    };
    zip_register_cancel_callback_with_state(zip.get(), asked, nullptr, const_cast<std::function<bool()>*>(&keepGoing));
  }
  if (zip_close(zip.get()) != 0) return Failure{zip_strerror(zip.get())};
  archive.kept = true;
  static_cast<void>(zip.release());  // closing has freed it
  ::chmod(archivePath.c_str(), S_IRUSR | S_IWUSR);
  return SyncFile(archivePath);
}

Result<std::string> Pack(std::span<const Entry> entries) {
  // libzip writes nothing at all for no entries; a ZIP file needs its end record.
  constexpr std::size_t END_RECORD_SIZE = 22;
  if (entries.empty()) return std::string("PK\5\6").append(END_RECORD_SIZE - 4, '\0');
  return PackEntries(entries, nullptr);
}

Result<std::string> PackEncrypted(const Entry& entry, const std::string& password) {
  auto bytes = PackEntries({&entry, 1}, password.c_str());
  if (!bytes) return bytes;
  // libzip keeps the CRC, as vendor version 1 does, yet labels the entry version 2.
  const std::size_t directory = LittleEndian(*bytes, bytes->size() - DIRECTORY_OFFSET_FROM_END, 4);
  SetAesVendorVersion(*bytes, 0, LOCAL_HEADER);
  SetAesVendorVersion(*bytes, directory, CENTRAL_HEADER);
  return bytes;
}

Result<std::string> ReadEncrypted(std::string_view bytes, const std::string& entryName, const std::string& password,
                                  std::size_t maxSize) {
  const Source source = MemorySource(bytes);
  auto zip = Open(source, ZIP_RDONLY);
  if (!zip) return Failure{zip.error()};

  zip_stat_t stat;
  if (zip_stat(zip->get(), entryName.c_str(), 0, &stat) != 0) return Failure{"the archive holds no " + entryName};
  if (stat.encryption_method != ZIP_EM_AES_256) return Failure{"the entry is not AES-256"};
  if (stat.size > maxSize) return Failure{"the entry is too large"};

  const ZipFile file(zip_fopen_index_encrypted(zip->get(), stat.index, 0, password.c_str()), zip_fclose);
  if (!file) return Failure{zip_strerror(zip->get())};
  // Asking for one byte too many reaches the end of the entry, which is where it is verified.
  std::string content(stat.size + 1, '\0');
  std::size_t filled = 0;
  while (filled < content.size()) {
    const zip_int64_t count = zip_fread(file.get(), &content[filled], content.size() - filled);
    if (count < 0) return Failure{zip_file_strerror(file.get())};
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
  }
  if (filled != stat.size) return Failure{"the entry is not of the size it claims"};
  content.pop_back();
  return content;
}

}  // namespace archive
