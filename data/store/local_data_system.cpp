/*
 * Packs each record's JSON into an encrypted archive with one entry, at a path made from its kind
 * and user. `Save` writes through `PutInPlace`; bytes that cannot be written wait in `unsaved`,
 * which is retried later and which `Load` consults before the file. A file that `Load` cannot read
 * is renamed aside or, failing that, noted in `unreadInPlace`, so that `PutInPlace` moves it away
 * before it writes. The sizes written or read set how much room is reserved on the disk.
 */
#include "data/store/local_data_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "data/store/sign_in_service.h"
#include "data/store/string_stream.h"
#include "foundation/startup/platform_handler.h"
#include "platform/log.h"
#include "platform/storage/archive.h"
#include "platform/storage/disk_room.h"
#include "platform/storage/files.h"

namespace {

using Type = SavedData::SavedDataType;

constexpr const char* ENTRY_EXTENSION = ".tamselfile";
constexpr const char* ARCHIVE_EXTENSION = ".zip";
constexpr const char* SET_ASIDE_MARK = ".unreadable-";
constexpr const char* EEG_FOLDER = "EEG_Files/";
// File systems allow 255 bytes, and the EEG archive's name needs some of them for its extension.
constexpr std::size_t MAX_NAME_BYTES = 240;
// Far above years of training offline, and far below what would exhaust the memory.
constexpr std::size_t MAX_RECORD_BYTES = 256 << 20;
// Deflate grows what it cannot shrink by a few bytes in every block, and the archive adds its headers.
constexpr std::size_t MAX_STORED_BYTES = MAX_RECORD_BYTES + MAX_RECORD_BYTES / 256 + (64 << 10);

// The name serves both the file and the entry inside it, so changing one would leave existing
// files unfound. That of `ModuleData` differs from its enumerator.
std::string RecordName(Type type) {
  switch (type) {
    case Type::None: break;
    case Type::UserProfile: return "UserProfile";
    case Type::LoginToken: return "LoginToken";
    case Type::Settings: return "Settings";
    case Type::VudozIderConnections: return "VudozIderConnections";
    case Type::ModuleData: return "BrainTrainingModuleData";
    case Type::SessionRecord: return "SessionRecord";
    case Type::ActivityProgress: return "ActivityProgress";
    case Type::MageneConnections: return "MageneConnections";
  }
  return "None";
}

std::string Folder(bool userSpecific) {
  return userSpecific ? LocalDataSystem::GetUserSavePath() : PlatformHandler::GetPath();
}

std::string EntryName(Type type) { return RecordName(type) + ENTRY_EXTENSION; }
// The record outside an archive. Nothing here writes it, but `Delete` and `CheckExistingSavedData`
// take it into account.
std::string PlainPath(Type type, bool userSpecific) { return Folder(userSpecific) + EntryName(type); }
std::string StoredPath(Type type, bool userSpecific) {
  return Folder(userSpecific) + RecordName(type) + ARCHIVE_EXTENSION;
}

// The name of the entry of `folder` that serves an address: the one already there for the same address written
// otherwise, or else the address's own. Folders (`suffix` empty) and files are told apart.
std::optional<std::string> ExistingName(const std::string& folder, std::string_view email, std::string_view suffix) {
  std::string own = SafePathComponent(email);
  std::error_code error;
  const auto isKind = [&](const std::filesystem::path& path) {
    return suffix.empty() ? std::filesystem::is_directory(path, error) : std::filesystem::is_regular_file(path, error);
  };
  // The address's own spelling wins outright, and the folder is listed only without it.
  if (isKind(folder + own + std::string(suffix))) return own;
  std::optional<std::string> found;
  // A folder that is missing or cannot be listed sets `error`, which ends the loop with nothing
  // found.
  for (auto entry = std::filesystem::directory_iterator(folder, error);
       !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    std::string name = entry->path().filename().string();
    if (!name.ends_with(suffix) || !isKind(entry->path())) continue;
    name.resize(name.size() - suffix.size());
    // The first by name, so that the choice does not depend on the order in which the disk lists them.
    if (IsSameAddress(name, own) && (!found || name < *found)) found = name;
  }
  return found;
}

std::string NameIn(const std::string& folder, std::string_view email) {
  return ExistingName(folder, email, "").value_or(SafePathComponent(email));
}

void Report(const Status& status) {
  if (!status) Log::Problem("{}", status.error());
}

// False also when the disk will not say.
bool IsKnownToBeMissing(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::status(path, ignored).type() == std::filesystem::file_type::not_found;
}

Status SetAside(const std::string& path) {
  // With no file there is nothing to keep, which counts as success.
  if (IsKnownToBeMissing(path)) return {};
  std::string aside;
  // Takes the first free number: with 1 and 2 in use, the file becomes number 3. The empty `aside`
  // lets the loop run the first time.
  for (int n = 1; aside.empty() || FileExists(aside); ++n) aside = fmt::format("{}{}{}", path, SET_ASIDE_MARK, n);
  std::error_code error;
  std::filesystem::rename(path, aside, error);
  if (error) return Fail("cannot set {} aside: {}", path, error.message());
  Log::Problem("The file is kept as {}", aside);
  return {};
}

// Ends in the FNV-1a hash of the whole name, which unlike std::hash is the same in every build.
std::string Shortened(const std::string& name) {
  std::uint64_t hash = 0xCBF29CE484222325;
  for (const unsigned char byte : name) hash = (hash ^ byte) * 0x100000001B3;
  // An escaped name never holds two percent signs in a row, so a shortened one cannot equal a name
  // in full. 120 bytes, the two signs and 16 digits make 138.
  return fmt::format("{}%%{:016X}", name.substr(0, MAX_NAME_BYTES / 2), hash);
}

}  // namespace

std::string SafePathComponent(std::string_view email) {
  std::string name;
  for (const char letter : email) {
    const auto byte = static_cast<unsigned char>(letter);
    // The percent sign is escaped too, or "a/b" and "a%2Fb" would share a name; they become
    // "a%2Fb" and "a%252Fb". Escaping a leading dot turns ".." into "%2E.", which no longer means
    // the parent folder.
    const bool unsafe =
        byte < ' ' || letter == '/' || letter == '\\' || letter == '%' || (letter == '.' && name.empty());
    name += unsafe ? fmt::format("%{:02X}", byte) : std::string(1, letter);
  }
  if (name.size() > MAX_NAME_BYTES) return Shortened(name);
  // An empty name would make the path that of the enclosing folder.
  return name.empty() ? "_" : name;
}

void LocalDataSystem::OnCreate() {
  if (!instance) instance = this;
  // Comes after `instance` is set, since only the instance may set the reserve.
  KeepReserve();
}

// Only once the disk has room for one of them: a full disk is not written to again and again.
void LocalDataSystem::Update() {
  if (unsaved.empty() || Time::Now() < nextRetry) return;
  // Moved on even if nothing fits, so the disk is asked for its free room once per period and not
  // in every frame.
  nextRetry = Time::Now() + RETRY_PERIOD;
  const auto fits = [](const auto& waiting) { return disk_room::Free(waiting.first) > waiting.second.bytes.size(); };
  if (std::ranges::any_of(unsaved, fits)) RetryUnsaved();
}

void LocalDataSystem::NoteRecordSize(const std::string& path, std::uint64_t bytes) {
  recordSizes.insert_or_assign(path, bytes);
  KeepReserve();
}

void LocalDataSystem::ForgetRecordSizes(std::string_view pathStart) {
  // Takes the path of one file, or a folder's path to forget everything in it.
  std::erase_if(recordSizes, [&](const auto& record) { return record.first.starts_with(pathStart); });
  KeepReserve();
}

void LocalDataSystem::KeepReserve() const {
  std::uint64_t held = 0;
  for (const auto& [path, bytes] : recordSizes) held += bytes;
  // Files of 1 MiB and 2 MiB reserve 6 MiB and the margin of 256 KiB.
  if (instance == this) disk_room::SetReserve(RESERVE_MARGIN + 2 * held);
}

bool LocalDataSystem::Save(SavedData& data, bool userSpecific) {
  data.SavingToLocal = true;
  const std::string path = StoredPath(data.GetSavedDataType(), userSpecific);
  const Status saved = Write(data, path);
  if (!saved) Log::Problem("Could not save {}: {}", RecordName(data.GetSavedDataType()), saved.error());
  // Other records may fit now. This one is left out, since it was tried a moment ago.
  RetryUnsaved(path);
  data.SavingToLocal = false;
  return static_cast<bool>(saved);
}

Status LocalDataSystem::Write(SavedData& data, const std::string& path) {
  const Type type = data.GetSavedDataType();
  std::string json = data.ConvertToJSON();
  // The message log is written to disk in the clear, so it is not told the content.
  Log::Info("JSON data to be saved to file: {}, {} bytes", RecordName(type), json.size());
  // This return and the next come before `TakeNewResult`, so the record's new result is not taken
  // by a save that keeps no bytes.
  if (json.size() >= MAX_RECORD_BYTES) return Failure{"the record is too large to be read back"};
  Log::Info("Zipping");
  auto bytes = archive::PackEncrypted({EntryName(type), WriteStringStream(std::move(json))}, archivePassword);
  if (!bytes) return Failure{bytes.error()};
  // A result that an earlier failed save kept in memory is in these bytes too, until a file holds it.
  const bool holdsResult = data.TakeNewResult() || HoldsUnsavedResult(path);
  NoteRecordSize(path, bytes->size());
  Status written = PutInPlace(path, *bytes);
  if (written) {
    // Older bytes still waiting for this path must go, or a retry would put them over the newer
    // file.
    unsaved.erase(path);
  } else {
    // Replaces what waited before, so only the latest state of each path is kept.
    unsaved.insert_or_assign(path, Unsaved{type, std::move(*bytes), holdsResult});
    nextRetry = Time::Now() + RETRY_PERIOD;
  }
  return written;
}

Status LocalDataSystem::PutInPlace(const std::string& path, std::string_view bytes) {
  if (unreadInPlace.contains(path)) {
    // The atomic write would replace the unreadable file, so it has to be moved first. If that
    // fails, nothing is written and the caller keeps the bytes.
    if (Status moved = SetAside(path); !moved) return moved;
    unreadInPlace.erase(path);
  }
  return WriteFileAtomically(path, bytes);
}

void LocalDataSystem::RetryUnsaved(const std::string& except) {
  // The loop advances by hand because `erase` gives back the next element. The default `except` is
  // empty and matches no path.
  for (auto waiting = unsaved.begin(); waiting != unsaved.end();) {
    if (waiting->first == except || !PutInPlace(waiting->first, waiting->second.bytes)) {
      ++waiting;
      continue;
    }
    Log::Info("Saved {} at last", RecordName(waiting->second.type));
    waiting = unsaved.erase(waiting);
  }
}

bool LocalDataSystem::IsUnsaved(SavedDataType type, bool userSpecific) const {
  return unsaved.contains(StoredPath(type, userSpecific));
}

bool LocalDataSystem::HoldsUnsavedResult(SavedDataType type, bool userSpecific) const {
  return HoldsUnsavedResult(StoredPath(type, userSpecific));
}

bool LocalDataSystem::HoldsUnsavedResult(const std::string& path) const {
  const auto waiting = unsaved.find(path);
  return waiting != unsaved.end() && waiting->second.holdsResult;
}

std::vector<LocalDataSystem::SavedDataType> LocalDataSystem::TakeSetAsideKinds() { return std::exchange(setAside, {}); }

void LocalDataSystem::OnApplicationPause(bool paused) {
  if (paused) RetryUnsaved();
}

void LocalDataSystem::OnDestroy() {
  // The last chance to write: what still waits after this goes with the process.
  RetryUnsaved();
  for (const auto& [path, waiting] : unsaved) Log::Problem("{} is lost: it could not be saved before quitting", path);
  if (instance == this) disk_room::SetReserve(0);
}

void LocalDataSystem::Load(SavedData& data, bool userSpecific) {
  data.LoadingFromLocal = true;
  const Type type = data.GetSavedDataType();
  const std::string path = StoredPath(type, userSpecific);
  // What could not be written is newer than the file, and is read from memory until it can be.
  if (const auto waiting = unsaved.find(path); waiting != unsaved.end()) {
    // Tries the disk once more. On success the load goes on with the new file; otherwise the
    // record is read from the waiting bytes and the old file is left alone.
    if (!PutInPlace(path, waiting->second.bytes)) {
      Report(ReadBytes(data, waiting->second.bytes));
      data.LoadingFromLocal = false;
      return;
    }
    unsaved.erase(waiting);
  }
  Report(RemoveUnfinishedWrite(path));
  // The read below decides afresh whether the file is unreadable.
  unreadInPlace.erase(path);
  // A missing file is no failure, and the record keeps its state. When the disk cannot tell, the
  // read is tried and its error reported.
  if (const Status loaded = IsKnownToBeMissing(path) ? Status() : Read(data, path); !loaded) {
    Log::Problem("Could not load {}: {}", path, loaded.error());
    // One kind can fail both for the user and for the app as a whole, but is listed once.
    if (std::ranges::find(setAside, type) == setAside.end()) setAside.push_back(type);
    const Status moved = SetAside(path);
    Report(moved);
    // The file is still in place, so the next write to this path has to move it first.
    if (!moved) unreadInPlace.insert(path);
  }
  data.LoadingFromLocal = false;
}

std::vector<std::string> LocalDataSystem::SetAsideFiles(SavedDataType type, bool userSpecific) {
  const std::string start = RecordName(type) + ARCHIVE_EXTENSION + SET_ASIDE_MARK;
  std::vector<std::string> files;
  for (const Path& file : ListFiles(Folder(userSpecific)))
    if (file.filename().string().starts_with(start)) files.push_back(file);
  return files;
}

Status LocalDataSystem::Read(SavedData& data, const std::string& path) const {
  const auto bytes = ReadFile(path, MAX_STORED_BYTES);
  if (!bytes) return Failure{bytes.error()};
  // Goes through `instance` because this method is const. A file that was set aside is counted
  // under its own path.
  if (instance) instance->NoteRecordSize(path, bytes->size());
  return ReadBytes(data, *bytes);
}

Status LocalDataSystem::ReadInPlace(SavedData& data, bool userSpecific) const {
  // Passes over `unsaved` as well, so it can give an older state than `Load` would.
  return Read(data, StoredPath(data.GetSavedDataType(), userSpecific));
}

Status LocalDataSystem::ReadBytes(SavedData& data, std::string_view bytes) const {
  const Type type = data.GetSavedDataType();
  // Undoes the layers of `Write` in reverse: the archive, the string stream, then the JSON.
  const auto stream = archive::ReadEncrypted(bytes, EntryName(type), archivePassword, MAX_RECORD_BYTES);
  if (!stream) return Failure{stream.error()};
  const auto json = ReadStringStream(*stream);
  if (!json) return Failure{"the entry is not a serialised text"};
  Log::Info("FROM LOCAL: {}, {} bytes", RecordName(type), json->size());
  return data.ParseFromLocalSerializedJSON(*json);
}

void LocalDataSystem::Delete(SavedDataType type, bool userSpecific) {
  Report(RemoveFile(PlainPath(type, userSpecific)));
  Report(RemoveFile(StoredPath(type, userSpecific)));
  Report(RemoveUnfinishedWrite(StoredPath(type, userSpecific)));
  for (const std::string& file : SetAsideFiles(type, userSpecific)) Report(RemoveFile(file));
  // Otherwise a retry would write the deleted record back.
  if (instance) instance->unsaved.erase(StoredPath(type, userSpecific));
  // The paths of files set aside begin with this one, so their sizes are forgotten too.
  if (instance) instance->ForgetRecordSizes(StoredPath(type, userSpecific));
}

bool LocalDataSystem::CheckExistingSavedData(SavedDataType type, bool userSpecific) {
  // Looks only at the disk: a record that waits in memory or was set aside does not count.
  return FileExists(PlainPath(type, userSpecific)) || FileExists(StoredPath(type, userSpecific));
}

void LocalDataSystem::DeleteUserDirectory() {
  // Without a sign-in service there is no user's folder, only the one that holds everything.
  if (!SignInService::Current()) return;
  // Asked for before the removal, since the name may come from the folder that is there.
  const std::string folder = GetUserSavePath();
  Report(RemoveFolder(folder));
  if (instance) {
    // The folder ends in "/", so another user's folder whose name merely begins alike does not
    // match.
    std::erase_if(instance->unsaved, [&](const auto& waiting) { return waiting.first.starts_with(folder); });
    instance->ForgetRecordSizes(folder);
  }
}

void LocalDataSystem::DeleteEEGRecordings(std::string_view email) {
  Report(RemoveFolder(GetEEGFolderPath(email)));
  Report(RemoveFile(GetEEGArchivePath(email)));
}

std::string LocalDataSystem::GetUserSavePath() {
  if (!SignInService::Current()) return PlatformHandler::GetPath();
  // Looked up on each call, so the path follows whoever is signed in.
  return PlatformHandler::GetPath() + NameIn(PlatformHandler::GetPath(), SignedInEmail()) + '/';
}

std::string LocalDataSystem::GetEEGFolderPath(std::string_view email) {
  const std::string folder = PlatformHandler::GetPath() + EEG_FOLDER;
  return folder + NameIn(folder, email) + '/';
}

// Packed from the recordings' folder, so named after it unless an archive is already there.
std::string LocalDataSystem::GetEEGArchivePath(std::string_view email) {
  const std::string folder = PlatformHandler::GetPath() + EEG_FOLDER;
  // With neither an archive nor a folder there, the address's own name is used.
  return folder + ExistingName(folder, email, ARCHIVE_EXTENSION).value_or(NameIn(folder, email)) + ARCHIVE_EXTENSION;
}
