// Packs a user's EEG recordings for the upload.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/storage/files.h"

// Far above the longest ride's recording.
constexpr std::uint64_t MAX_RECORDING_BYTES = std::uint64_t{1} << 30;

// Everything directly in the folder but its folders goes into one plain ZIP archive at `archivePath`, streamed from
// the disk, so that it may run on any thread and its memory does not grow with the folder. A recording that cannot be
// packed (a pipe, one larger than MAX_RECORDING_BYTES) is left out, with why in `leftOut`. The recordings stay.
// Without a folder, or with nothing in it to pack, nothing is written. Packing stops, and leaves nothing, before the
// archive would take the room that the disk keeps for the records.
Status PackRecordings(const Path& folder, const Path& archivePath, std::vector<std::string>& leftOut);

// Where the archive is packed before it is moved into place, with the temporary files beside it that packing makes.
Path UnfinishedArchivePath(const Path& archivePath);
// Where the archive that a new one replaces lies until the new one is in place.
Path EarlierArchivePath(const Path& archivePath);
// Tidies the folder of archives after a process that ended in the middle of a packing or of a removal: unfinished
// archives and archives being removed go; an earlier archive goes where a newer one took its place, and is put back
// where none did. This for `archivePath`, or for every archive when it is empty.
void TidyArchives(const Path& folder, const Path& archivePath = {});
