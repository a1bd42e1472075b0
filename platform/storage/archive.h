// ZIP archives, built and read wholly in memory, so that nothing they hold touches the disk
// unencrypted and no entry name is ever used as a path.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace archive {

struct Entry {
  std::string name;
  std::string content;
};

// An ordinary archive with the entries deflated at its root.
Result<std::string> Pack(std::span<const Entry> entries);

// An archive of one deflated entry under WinZip AES-256, vendor version 1 (the CRC is kept).
Result<std::string> PackEncrypted(const Entry& entry, const std::string& password);

// The content of the AES-256 entry of that name. Any other entry is ignored, and one that is or
// claims to be larger than `maxSize` is refused.
Result<std::string> ReadEncrypted(std::string_view bytes, const std::string& entryName, const std::string& password,
                                  std::size_t maxSize);

}  // namespace archive
