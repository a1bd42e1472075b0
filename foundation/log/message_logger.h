// Keeps the newest lines that the main loop logged, and writes them to `MessageLog/log.txt` in the data folder whenever
// the app is paused or loses the focus, so that the log of the last run can be taken off a device. It is not written
// while the disk has no room beyond the reserve for the records.
#pragma once

#include <deque>
#include <string>

#include "engine/core/component.h"
#include "platform/json.h"

namespace Logger {

class MessageLogger final : public Component {
 public:
  static constexpr size_t MAX_LINES = 5000;
  static constexpr size_t MAX_LINE_CHARACTERS = 2000;

  struct Logs {
    std::string condition;
    // Part of the file's format; our log gives none.
    std::string stackTrace;
    std::string type;
    std::string dateTime;
  };

  struct LogInfo {
    Json ToJson() const;

    std::deque<Logs> logInfoList;
  };

  // These work on the file `dataFileName` + ".txt" in the log folder, which holds 7-bit ASCII.
  static void SaveData(const Json& data, const std::string& dataFileName);
  // An empty object when the file cannot be read.
  static Json LoadData(const std::string& dataFileName);
  static bool DeleteData(const std::string& dataFileName);

  bool enableSave = true;
  LogInfo logs;

 private:
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void Record(Log::Level level, std::string_view message);
};

}  // namespace Logger
