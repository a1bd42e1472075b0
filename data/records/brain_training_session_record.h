// The result of one game.
#pragma once

#include <string>

#include "data/records/session_record.h"

class BrainTrainingSessionRecord final : public TaskSessionRecord {
 public:
  static constexpr int NO_MSS = -1;

  struct Game {
    std::string locationID{};
    int level = 0;
    bool isPassed = false;
    int gameScore = 0;
    float eegScore = 0;  // the brain score
    float behaviourGameScore = 0;
    float difficultyScore = 0;  // worked out by the server
    int behaviourAttentionScore = 0;
    int behaviourMemoryScore = 0;
    int behaviourSpatialScore = 0;
    int behaviourDecisionScore = 0;
    int behaviourMultitaskScore = 0;
    Json behaviourInfo{};  // an object, or null for none, as files written by older versions have it
    int timeTaken = 0;     // seconds
  };

  BrainTrainingSessionRecord();
  BrainTrainingSessionRecord(Summary summary, Game game);

  StoredFields GetStoredFields() override;
  Json ConvertToUploadable(std::string_view param = {}) override;
  void ReadServerAnswer(const Json& json, std::string_view param) override;

  // Whether both tell of the same game, by what the server keeps of it.
  bool IsSameResult(const BrainTrainingSessionRecord& other) const;

  const Game& GetGame() const { return game; }
  const std::string& GetLocationID() const { return game.locationID; }
  int GetLevel() const { return game.level; }
  bool GetPassed() const { return game.isPassed; }
  int GetGameScore() const { return game.gameScore; }
  int GetBehaviourGameScore() const { return static_cast<int>(game.behaviourGameScore); }
  int GetMSSID() const { return mssID; }
  void SetMSSID(int id) { mssID = id; }

 private:
  Game game;
  int mssID = NO_MSS;  // the id of a mental-state session uploaded on its own
};
