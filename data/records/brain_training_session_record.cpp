/*
 * Turns the result of one brain game into its three outside forms: the fields kept on the tablet,
 * the Json sent to the server, and the server's answer read back. The summary shared by all
 * session kinds lives in the base class, while the scores sit in the nested Game. A record starts
 * as Pending through the base constructor, and reading a server answer replaces both parts and
 * marks it Uploaded. IsSameResult then pairs a local record with its copy from the server without
 * relying on an id.
 */
#include "data/records/brain_training_session_record.h"

#include "data/records/tamsel_cycle_activity_progress.h"
#include "data/store/server_answer.h"
#include "foundation/util/system_helper.h"

namespace {

// Range handed over when the level is read from an answer. It starts at 1, so the level 0 of a
// freshly built Game lies below it.
constexpr Bounds LEVEL{1, TamselCycleActivityProgress::LEVELS_COUNT};

}  // namespace

// Gives an empty record, to be filled afterwards from stored fields or from a server answer.
BrainTrainingSessionRecord::BrainTrainingSessionRecord() : TaskSessionRecord(Summary{}) {}

// In the initialiser, the inner name game is the parameter, which hides the member, so the
// argument is moved into the field.
BrainTrainingSessionRecord::BrainTrainingSessionRecord(Summary summary, Game game)
    : TaskSessionRecord(std::move(summary)), game(std::move(game)) {}

// Adds the game's fields to those of SessionRecord. These names differ in places from the
// upload's: locationID here is gameId there, timeTaken is timeTakenInSeconds, and
// behaviourMultitaskScore gets a capital T in Task. A rename in one list must not be copied
// blindly into the other. mssID is stored but is not part of the upload.
StoredFields BrainTrainingSessionRecord::GetStoredFields() {
  return SessionRecord::GetStoredFields() + StoredFields{
                                                {"locationID", game.locationID},
                                                {"level", game.level},
                                                {"isPassed", game.isPassed},
                                                {"gameScore", game.gameScore},
                                                {"eegScore", game.eegScore},
                                                {"behaviourGameScore", game.behaviourGameScore},
                                                {"difficultyScore", game.difficultyScore},
                                                {"behaviourAttentionScore", game.behaviourAttentionScore},
                                                {"behaviourMemoryScore", game.behaviourMemoryScore},
                                                {"behaviourSpatialScore", game.behaviourSpatialScore},
                                                {"behaviourDecisionScore", game.behaviourDecisionScore},
                                                {"behaviourMultitaskScore", game.behaviourMultitaskScore},
                                                {"behaviourInfo", game.behaviourInfo},
                                                {"timeTaken", game.timeTaken},
                                                {"mssID", mssID},
                                            };
}

Json BrainTrainingSessionRecord::ConvertToUploadable(std::string_view) {
  // The upload carries an object here even when the game left no details. With locationID "B1SL"
  // and a null behaviourInfo, it becomes {"Game_Id": "B1SL"}; an object, even an empty one, is
  // left alone. The change is made to the record itself, so a later local save includes it.
  if (!game.behaviourInfo.is_object()) game.behaviourInfo = {{"Game_Id", game.locationID}};
  // Games and rides go to the same endpoint, and isPhysical is false here but true for a ride.
  return {
      {"mentalState", summary.mentalState},
      {"sessionEvents", summary.sessionEvents},
      {"isPassed", game.isPassed},
      {"gameId", game.locationID},
      {"dateTimePlayed", summary.dateTimeStarted},
      {"dateTimeCompleted", summary.dateTimeCompleted},
      {"gameScore", game.gameScore},
      {"eegScore", FloatToJson(game.eegScore)},
      {"behaviourGameScore", FloatToJson(game.behaviourGameScore)},
      {"difficultyScore", FloatToJson(game.difficultyScore)},
      {"behaviourAttentionScore", game.behaviourAttentionScore},
      {"behaviourMemoryScore", game.behaviourMemoryScore},
      {"behaviourSpatialScore", game.behaviourSpatialScore},
      {"behaviourDecisionScore", game.behaviourDecisionScore},
      {"behaviourMultiTaskScore", game.behaviourMultitaskScore},
      {"behaviourInfo", game.behaviourInfo},
      {"level", game.level},
      {"timezone", SystemHelper::GetTimezone()},
      {"isPhysical", false},
      {"averageAttention", summary.averageAttention},
      {"averageHeartRate", summary.averageHeartRate},
      {"averageSPO2", summary.averageSPO2},
      {"timeTakenInSeconds", game.timeTaken},
  };
}

// Overwrites the record with what the server holds. Fields the answer is not asked for, such as
// behaviourInfo and averageRelaxation, fall back to their initial values instead of keeping the
// old ones.
void BrainTrainingSessionRecord::ReadServerAnswer(const Json& json, std::string_view) {
  const ServerAnswer answer(json);
  // Built apart from the member, so that the old summary stays whole while the answer is still
  // being read. Missing texts become empty and a missing averageSPO2 becomes 0, whereas attention
  // and heart rate are read as required.
  Summary newSummary{
      .dateTimeStarted = SystemHelper::InAppDateTimeForm(answer.Text("dateTimePlayed").value_or("")),
      .dateTimeCompleted = SystemHelper::InAppDateTimeForm(answer.Text("dateTimeCompleted").value_or("")),
      .averageAttention = answer.RequiredWholePart("averageAttention", PERCENT),
      .averageHeartRate = answer.RequiredWholePart("averageHeartRate", HEART_RATE),
      .averageSPO2 = answer.WholePart("averageSPO2", SPO2).value_or(0),
      .mentalState = answer.Text("mentalState").value_or(""),
      .sessionEvents = answer.Text("sessionEvents").value_or(""),
  };
  // The right-hand side is evaluated in full before the assignment, so game never holds a mix of
  // old and new scores. The three float scores are read as whole parts, so a fraction they had on
  // the tablet is not restored.
  game = {
      .locationID = answer.Text("gameId").value_or(""),
      .level = answer.RequiredWholePart("level", LEVEL),
      .isPassed = answer.RequiredBool("isPassed"),
      .gameScore = answer.RequiredWholePart("gameScore"),
      .eegScore = static_cast<float>(answer.RequiredWholePart("eegScore")),
      .behaviourGameScore = static_cast<float>(answer.RequiredWholePart("behaviourGameScore")),
      .difficultyScore = static_cast<float>(answer.RequiredWholePart("difficultyScore")),
      .behaviourAttentionScore = answer.RequiredWholePart("behaviourAttentionScore"),
      .behaviourMemoryScore = answer.RequiredWholePart("behaviourMemoryScore"),
      .behaviourSpatialScore = answer.RequiredWholePart("behaviourSpatialScore"),
      .behaviourDecisionScore = answer.RequiredWholePart("behaviourDecisionScore"),
      .behaviourMultitaskScore = answer.RequiredWholePart("behaviourMultiTaskScore"),
      .timeTaken = answer.RequiredWholePart("timeTakenInSeconds", AMOUNT),
  };
  // Moved in only after both halves have been read.
  summary = std::move(newSummary);
  sessionID = answer.Text("id").value_or("");
  // The answer is not asked for this id, so one left from before must not stay attached to the new
  // contents.
  mssID = NO_MSS;
  // The constructor leaves a record Pending; without this, a record that came from the server
  // would still carry that status.
  SetUploadStatus(UploadStatus::Uploaded);
}

// Leaves sessionID out, because a local record whose upload got no answer has none to compare. The
// float scores are left out too: a local 72.5 would not equal the whole number read back for the
// same game.
bool BrainTrainingSessionRecord::IsSameResult(const BrainTrainingSessionRecord& other) const {
  return HasSameTimes(other) && game.locationID == other.game.locationID && game.level == other.game.level &&
         game.gameScore == other.game.gameScore;
}
