/*
 * Collects log lines through the engine's log event in a bounded queue and turns the queue into
 * JSON when the app pauses. The static functions save, load and delete any named file in the same
 * folder, and they report trouble through the log instead of throwing it at the caller. Saving and
 * loading both pass the text through `ToAscii`.
 */
#include "foundation/log/message_logger.h"

#include "engine/core/engine.h"
#include "foundation/util/system_helper.h"
#include "platform/storage/disk_room.h"
#include "platform/strings.h"

namespace Logger {
namespace {

Path FilePath(const std::string& dataFileName) {
  return Engine::Current().dataFolder / "MessageLog" / (dataFileName + ".txt");
}

// For log lines; the file calls get the path itself.
std::string Shown(const Path& path) { return ReplaceAll(path.string(), "/", "\\"); }

// One "?" for each character beyond ASCII: its first byte becomes that, and the bytes that continue it are dropped.
std::string ToAscii(std::string_view utf8) {
  std::string ascii;
  // In UTF-8 the bytes that continue a character have the top bits 10. "é" is C3 A9: C3 becomes
  // "?" and A9 is skipped, so "café" turns into "caf?".
  for (const unsigned char byte : utf8)
    if ((byte & 0xC0) != 0x80) ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
  return ascii;
}

bool IsThere(const Path& path) {
  if (FileExists(path)) return true;
  // A missing file in an existing folder is ordinary before the first save, so it is logged more
  // mildly than a missing folder.
  FolderExists(path.parent_path()) ? Log::Info("File does not exist") : Log::Warning("Directory does not exist");
  return false;
}

}  // namespace

Json MessageLogger::LogInfo::ToJson() const {
  Json lines = Json::array();
  for (const Logs& line : logInfoList)
    lines.push_back({{"condition", line.condition},
                     {"stackTrace", line.stackTrace},
                     {"type", line.type},
                     {"dateTime", line.dateTime}});
  return {{"logInfoList", std::move(lines)}};
}

void MessageLogger::Start() { Engine::Current().e_OnLog.Add(*this, &MessageLogger::Record); }

void MessageLogger::Record(Log::Level level, std::string_view message) {
  // Making room first keeps the queue at `MAX_LINES` or fewer. With 5000 lines of up to 2000
  // characters, the messages come to at most 10 million characters.
  if (logs.logInfoList.size() >= MAX_LINES) logs.logInfoList.pop_front();
  // `stackTrace` is left out and stays empty, but `ToJson` still writes its key.
  logs.logInfoList.push_back({.condition = FirstCharacters(message, MAX_LINE_CHARACTERS),
                              .type = std::string(Log::NameOf(level)),
                              .dateTime = ReplaceAll(SystemHelper::DateTimeToString(Time::UtcNow()), "Z", "+00:00")});
}

void MessageLogger::OnApplicationPause(bool paused) {
  // With `enableSave` off the lines are still collected, so turning it on later saves the earlier
  // ones too.
  if (paused && enableSave) SaveData(logs.ToJson(), "log");
}

void MessageLogger::SaveData(const Json& data, const std::string& dataFileName) {
  constexpr int INDENT = 4;
  const Path path = FilePath(dataFileName);
  // Built before the outcome is logged below, so the line about this save can appear in the file
  // only after a later save. The conversion comes first because the room check needs the size that
  // is really written.
  const std::string text = ToAscii(DumpJson(data, INDENT));
  // The log gives way to the records: it waits in memory until the disk has room beside the reserve.
  if (!disk_room::Spares(path, text.size()))
    return Log::Warning("The log is not saved: the last {} KB of the disk are kept for the records",
                        disk_room::Reserve() >> 10);
  const Status written = WriteFileAtomically(path, text);
  if (written) return Log::Info("Saved Data to: {}", Shown(path));
  Log::Warning("Failed To PlayerInfo Data to: {}", Shown(path));
  Log::Warning("Error: {}", written.error());
}

Json MessageLogger::LoadData(const std::string& dataFileName) {
  const Path path = FilePath(dataFileName);
  // The caller cannot tell a missing file from one that holds an empty object.
  if (!IsThere(path)) return Json::object();
  const Result<std::string> bytes = ReadFile(path);
  // A failed read and a failed parse both end up as an empty optional; `bytes` tells them apart
  // for the message below.
  if (const std::optional<Json> data = bytes ? ParseJson(ToAscii(*bytes)) : std::nullopt) {
    Log::Info("Loaded Data from: {}", Shown(path));
    return *data;
  }
  Log::Warning("Failed To Load Data from: {}", Shown(path));
  Log::Warning("Error: {}", bytes ? "The file is not JSON." : bytes.error());
  return Json::object();
}

bool MessageLogger::DeleteData(const std::string& dataFileName) {
  const Path path = FilePath(dataFileName);
  // A file that was not there gives the same `false` as one that could not be removed.
  if (!IsThere(path)) return false;
  if (const Status removed = RemoveFile(path); !removed) {
    Log::Warning("Failed To Delete Data: {}", removed.error());
    return false;
  }
  Log::Info("Data deleted from: {}", Shown(path));
  return true;
}

}  // namespace Logger
