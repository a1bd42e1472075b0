// How far the player has come in the game at one location. It lives in the module data and is
// uploaded on its own after each game.
#pragma once

#include <array>
#include <string>

#include "data/store/saved_data.h"

class TamselCycleActivityProgress final : public SavedData {
 public:
  static constexpr int LEVELS_COUNT = 10;

  explicit TamselCycleActivityProgress(std::string locationID = {}, bool available = true);

  StoredFields GetStoredFields() override;
  // Fails at once while `awaitsServerCopy` is set.
  void SaveToServer() override;
  std::string GetUploadEndpoint() const override;
  Json ConvertToUploadable(std::string_view param = {}) override;
  std::vector<std::string_view> GetUploadListKeys() const override;
  void AcceptUploadAnswer(const Json& answer) override;
  void OnSaveToServerFailed() override;
  void ReadServerAnswer(const Json& json, std::string_view param) override;

  const std::string& GetLocationID() const { return locationID; }
  int GetMaxUnlockedLevel() const { return levels.maxUnlockedLevel; }
  void SetMaxUnlockedLevel(int level) { levels.maxUnlockedLevel = level; }
  void UnlockNextLevel();
  void IncreaseTimeSpent(float milliseconds) { levels.timeSpent += milliseconds; }

  // Levels run from 1 to LEVELS_COUNT. Any other has no score, is not passed and cannot be set.
  bool IsPassed(int level) const;
  void PassLevel(int level);
  int GetHighestScore(int level) const;
  void SetHighestScore(int level, int score);  // the caller compares
  // Keeps the better of the two at each level.
  void TakeBestOf(const TamselCycleActivityProgress& other);

  // The server may know of levels that this device has never seen, and an upload would replace them.
  bool awaitsServerCopy = false;

 private:
  // All that an upload carries.
  struct Levels {
    std::array<float, LEVELS_COUNT> highestAttentionScore{};
    std::array<float, LEVELS_COUNT> highestRelaxationScore{};
    float timeSpent = 0;  // milliseconds
    int maxUnlockedLevel = 1;
    std::array<int, LEVELS_COUNT> highestScore{};
    std::array<bool, LEVELS_COUNT> passed{};

    bool operator==(const Levels&) const = default;
  };

  std::string locationID;
  Levels levels;
  Levels levelsSent;  // as they were when the last upload body was built
  bool available;
};
