// Packs a user's EEG recordings for the upload.
#pragma once

#include "platform/storage/files.h"

// Every file directly in the folder goes into one plain ZIP archive, which replaces an earlier one only once it is
// whole. The recordings stay. Without a folder, or with an empty one, there is nothing to do.
Status PackRecordings(const Path& folder, const Path& archivePath);
