#include "training/session/eeg_archive.h"

#include "platform/storage/archive.h"

Status PackRecordings(const Path& folder, const Path& archivePath) {
  std::vector<archive::Entry> entries;
  for (const Path& file : ListFiles(folder)) {
    Result<std::string> content = ReadFile(file);
    if (!content) return Failure{content.error()};
    entries.push_back({file.filename().string(), std::move(*content)});
  }
  if (entries.empty()) return {};

  const Result<std::string> bytes = archive::Pack(entries);
  if (!bytes) return Failure{bytes.error()};
  return WriteFileAtomically(archivePath, *bytes);
}
