/*
 * Carries one location's results at each level between memory, local storage and the server.
 * Building an upload body also keeps a copy of the levels, and the answer is judged by comparing
 * that copy with the levels as they are by then. Failed and outdated uploads both flag the
 * training data as not uploaded. A server answer replaces the levels outright, so keeping local
 * gains as well calls for TakeBestOf.
 */
#include "data/records/tamsel_cycle_activity_progress.h"

#include <algorithm>

#include "data/records/login_token.h"
#include "data/store/server_answer.h"
#include "data/store/upload_body.h"
#include "foundation/net/http.h"

namespace {

constexpr int LEVELS_COUNT = TamselCycleActivityProgress::LEVELS_COUNT;
template <class T>
using PerLevel = std::array<T, LEVELS_COUNT>;

constexpr const char* ATTENTION_KEY = "highestAttentionScore";
constexpr const char* RELAXATION_KEY = "highestRelaxationScore";
constexpr const char* SCORE_KEY = "highestScore";
constexpr const char* PASSED_KEY = "passed";

// Levels count from 1 and the arrays from 0, so this check must come before any use of level - 1:
// level 0 would index -1.
bool IsLevel(int level) { return level >= 1 && level <= LEVELS_COUNT; }

// Seven significant digits at most: 0.5 gives "0.5", and 12345678 gives "1.234568E+07".
std::string EntryText(float score) { return fmt::format("{:.7G}", score); }
std::string EntryText(int score) { return std::to_string(score); }
std::string EntryText(bool passed) { return passed ? "True" : "False"; }  // the server's spelling

template <class T>
std::string ListText(const PerLevel<T>& values) {
  std::vector<std::string> entries;
  for (const T value : values) entries.push_back(EntryText(value));
  return ArrayText(entries);
}

// Always gives a full set of levels. Entries beyond the last level are ignored, levels without an
// entry stay 0 or false, and an entry that the parser rejects counts as 0 without shifting those
// after it.
template <class T>
PerLevel<T> ReadList(const std::vector<std::string>& entries, auto parse) {
  PerLevel<T> values{};
  for (std::size_t i = 0; i < values.size() && i < entries.size(); ++i)
    values[i] = static_cast<T>(parse(entries[i]).value_or(0));
  return values;
}
std::optional<double> ReadNumber(std::string_view entry) { return ParseNumber(entry); }
std::optional<int> ReadWholePart(std::string_view entry) { return ParseWholePart(entry); }

// For the passed flags the larger value is true, so a level passed on either side ends up passed.
template <class T>
void RaiseTo(PerLevel<T>& values, const PerLevel<T>& others) {
  std::ranges::transform(values, others, values.begin(), std::ranges::max);
}

}  // namespace

TamselCycleActivityProgress::TamselCycleActivityProgress(std::string locationID, bool available)
    : SavedData(SavedDataType::ActivityProgress), locationID(std::move(locationID)), available(available) {}

StoredFields TamselCycleActivityProgress::GetStoredFields() {
  return SavedData::GetStoredFields() + StoredFields{
                                            {"locationID", locationID},
                                            {ATTENTION_KEY, levels.highestAttentionScore},
                                            {RELAXATION_KEY, levels.highestRelaxationScore},
                                            {"timeSpent", levels.timeSpent},
                                            {"maxUnlockedLevel", levels.maxUnlockedLevel},
                                            {SCORE_KEY, levels.highestScore},
                                            {PASSED_KEY, levels.passed},
                                            {"available", available},
                                        };
}

void TamselCycleActivityProgress::SaveToServer() {
  // No request goes out here. The status is set to pending first, and the failure path then flags
  // the training data, so the progress is still marked as waiting to be sent.
  if (awaitsServerCopy) {
    SetUploadStatus(UploadStatus::Pending);
    return OnSaveToServerFailed();
  }
  StartUpload(/*saveToLocalAfter=*/false, /*saveToLocalEvenWhenFail=*/false);
}

std::string TamselCycleActivityProgress::GetUploadEndpoint() const {
  return fmt::format("{}/{}", HTTP::API_TAMSELCYCLEACTIVITYPROGRESS, locationID);
}

Json TamselCycleActivityProgress::ConvertToUploadable(std::string_view) {
  // The copy must be taken together with the body, since AcceptUploadAnswer relies on it being
  // exactly what was sent. A list added to this body also needs its key in GetUploadListKeys.
  levelsSent = levels;
  return {
      {ATTENTION_KEY, ListText(levels.highestAttentionScore)},
      {RELAXATION_KEY, ListText(levels.highestRelaxationScore)},
      {SCORE_KEY, ListText(levels.highestScore)},
      {"maxUnlockedLevel", levels.maxUnlockedLevel},
      {PASSED_KEY, ListText(levels.passed)},
      {"timeSpent", FloatToJson(levels.timeSpent)},
  };
}

std::vector<std::string_view> TamselCycleActivityProgress::GetUploadListKeys() const {
  return {ATTENTION_KEY, RELAXATION_KEY, SCORE_KEY, PASSED_KEY};
}

void TamselCycleActivityProgress::AcceptUploadAnswer(const Json& answer) {
  // If level 3 is passed while the upload is out, its flag differs from the copy, and the record
  // goes back to pending instead of being accepted.
  if (levels == levelsSent) return SavedData::AcceptUploadAnswer(answer);
  // It changed while the upload was out, so what the server accepted is already old.
  SetUploadStatus(UploadStatus::Pending);
  FlagUnuploadedTrainingData();
}

void TamselCycleActivityProgress::OnSaveToServerFailed() {
  FlagUnuploadedTrainingData();
  SavedData::OnSaveToServerFailed();
}

void TamselCycleActivityProgress::ReadServerAnswer(const Json& json, std::string_view) {
  const ServerAnswer answer(json);
  // A level that the table does not hold leaves the progress's own, as a level below the first does.
  const int unlocked = answer.RequiredWholePart("maxUnlockedLevel");
  // The new value is built in full before it is assigned, so an exception from any of these reads
  // leaves the old levels untouched.
  levels = {
      .highestAttentionScore = ReadList<float>(answer.Entries(ATTENTION_KEY), ReadNumber),
      .highestRelaxationScore = ReadList<float>(answer.Entries(RELAXATION_KEY), ReadNumber),
      .timeSpent = static_cast<float>(answer.RequiredNumber("timeSpent", MILLISECONDS)),
      .maxUnlockedLevel = IsLevel(unlocked) ? unlocked : levels.maxUnlockedLevel,
      .highestScore = ReadList<int>(answer.Entries(SCORE_KEY), ReadWholePart),
      .passed = ReadList<bool>(answer.Entries(PASSED_KEY), ParseBoolWord),
  };
  // The upload endpoint ends in this id, so an answer without one must not clear it.
  locationID = answer.Text("gameId").value_or(locationID);
  SetUploadStatus(UploadStatus::Uploaded);
}

// Each level and each kind of score is compared on its own, so the result may mix both sides. Time
// takes the larger value, not the sum: 3000 and 5000 ms give 5000, as a sum would count twice
// whatever both copies include. The upload status is left as it is.
void TamselCycleActivityProgress::TakeBestOf(const TamselCycleActivityProgress& other) {
  RaiseTo(levels.highestAttentionScore, other.levels.highestAttentionScore);
  RaiseTo(levels.highestRelaxationScore, other.levels.highestRelaxationScore);
  RaiseTo(levels.highestScore, other.levels.highestScore);
  RaiseTo(levels.passed, other.levels.passed);
  levels.timeSpent = std::max(levels.timeSpent, other.levels.timeSpent);
  levels.maxUnlockedLevel = std::max(levels.maxUnlockedLevel, other.levels.maxUnlockedLevel);
}

void TamselCycleActivityProgress::UnlockNextLevel() {
  if (levels.maxUnlockedLevel < LEVELS_COUNT) ++levels.maxUnlockedLevel;
}

bool TamselCycleActivityProgress::IsPassed(int level) const { return IsLevel(level) && levels.passed[level - 1]; }

void TamselCycleActivityProgress::PassLevel(int level) {
  if (IsLevel(level)) levels.passed[level - 1] = true;
}

int TamselCycleActivityProgress::GetHighestScore(int level) const {
  return IsLevel(level) ? levels.highestScore[level - 1] : 0;
}

void TamselCycleActivityProgress::SetHighestScore(int level, int score) {
  if (IsLevel(level)) levels.highestScore[level - 1] = score;
}
