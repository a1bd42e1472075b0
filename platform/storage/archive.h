// ZIP archives. The records' are built and read wholly in memory, so that nothing they hold touches the disk
// unencrypted and no entry name is ever used as a path. An archive of files is written as they are read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace archive {

struct Entry {
  std::string name;
  std::string content;
};

// An ordinary archive with the entries deflated at its root.
Result<std::string> Pack(std::span<const Entry> entries);

// An ordinary archive of these files at its root, each under its own name, written to `archivePath` while they are
// read, so that only a block of them is ever in memory. A file that is not a regular one, or is larger than
// `maxFileBytes`, is left out, and why goes into `leftOut`. With nothing to pack nothing is written. While the archive
// is written, `keepGoing` is asked again and again whether to go on; a no leaves nothing behind. Any thread may call
// it.
Status PackFiles(std::span<const std::filesystem::path> files, const std::filesystem::path& archivePath,
                 std::uint64_t maxFileBytes, std::vector<std::string>& leftOut,
                 const std::function<bool()>& keepGoing = {});

// An archive of one deflated entry under WinZip AES-256, vendor version 1 (the CRC is kept).
Result<std::string> PackEncrypted(const Entry& entry, const std::string& password);

// The content of the AES-256 entry of that name. Any other entry is ignored, and one that is or
// claims to be larger than `maxSize` is refused.
Result<std::string> ReadEncrypted(std::string_view bytes, const std::string& entryName, const std::string& password,
                                  std::size_t maxSize);

}  // namespace archive
