// A file that is written piece by piece while something goes on. Like all of the app's files, it is for the owner's
// eyes only.
#pragma once

#include <cstdio>
#include <memory>
#include <string_view>

#include "platform/storage/files.h"

class GrowingFile {
 public:
  enum class Mode { Replace, Continue };

  // Makes the folder when it is missing.
  static Result<GrowingFile> Open(const Path& path, Mode mode);

  // The bytes are with the operating system when this returns, so they outlive the process.
  Status Append(std::string_view bytes);

 private:
  GrowingFile(Path path, std::FILE* stream) : path(std::move(path)), stream(stream, &std::fclose) {}

  Path path;
  std::unique_ptr<std::FILE, decltype(&std::fclose)> stream;
};
