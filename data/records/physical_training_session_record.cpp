/*
 * Converts the result of one ride between memory, the tablet's stored fields and the server's
 * Json. It follows the same path as a brain game, but reads the answer more strictly, with every
 * field it asks for required. The ride's figures are kept in Ride and the distance beside it as
 * whole metres.
 */
#include "data/records/physical_training_session_record.h"

#include <cmath>

#include "data/store/server_answer.h"
#include "foundation/util/system_helper.h"

PhysicalTrainingSessionRecord::PhysicalTrainingSessionRecord() : TaskSessionRecord(Summary{}) {}

// The inner distanceTravelled is the float parameter, not the member. Under the default rounding
// mode, 1250.5 becomes 1250 and 1251.5 becomes 1252.
PhysicalTrainingSessionRecord::PhysicalTrainingSessionRecord(Summary summary, Ride ride, float distanceTravelled)
    : TaskSessionRecord(std::move(summary)),
      ride(ride),
      distanceTravelled(static_cast<int>(std::lrint(distanceTravelled))) {}

// Stored times are named without their unit, while the upload adds InSeconds and InMeters, so the
// two sets of keys must be kept apart.
StoredFields PhysicalTrainingSessionRecord::GetStoredFields() {
  return SessionRecord::GetStoredFields() + StoredFields{
                                                {"cyclingNo", ride.cyclingNo},
                                                {"averageCadence", ride.averageCadence},
                                                {"noOfAlerts", ride.noOfAlerts},
                                                {"cyclingScore", ride.cyclingScore},
                                                {"expectedTimeTaken", ride.expectedTimeTaken},
                                                {"timeTaken", ride.timeTaken},
                                                {"isPassed", ride.isPassed},
                                                {"distanceTravelled", distanceTravelled},
                                            };
}

// The server's number for the ride is sent twice, as gameId and as cyclingNo; both are 0 while the
// ride has not been numbered.
Json PhysicalTrainingSessionRecord::ConvertToUploadable(std::string_view) {
  return {
      {"isPhysical", true},
      {"mentalState", summary.mentalState},
      {"sessionEvents", summary.sessionEvents},
      {"isPassed", ride.isPassed},
      {"gameId", ride.cyclingNo},
      {"dateTimePlayed", summary.dateTimeStarted},
      {"dateTimeCompleted", summary.dateTimeCompleted},
      {"timezone", SystemHelper::GetTimezone()},
      {"cyclingNo", ride.cyclingNo},
      {"averageAttention", summary.averageAttention},
      {"averageCadence", ride.averageCadence},
      {"averageHeartRate", summary.averageHeartRate},
      {"averageSPO2", summary.averageSPO2},
      {"noOfAlerts", ride.noOfAlerts},
      {"cyclingScore", ride.cyclingScore},
      {"expectedTimeTakenInSeconds", ride.expectedTimeTaken},
      {"timeTakenInSeconds", ride.timeTaken},
      {"distanceTravelledInMeters", distanceTravelled},
  };
}

// Reads the answer into locals first and assigns the members afterwards, so an answer given up
// halfway does not leave a ride with another ride's summary.
void PhysicalTrainingSessionRecord::ReadServerAnswer(const Json& json, std::string_view) {
  const ServerAnswer answer(json);
  std::string id = answer.RequiredId("id");
  // averageAttention is uploaded but not read here, so the new summary holds its initial value.
  Summary newSummary{
      .dateTimeStarted = SystemHelper::InAppDateTimeForm(answer.RequiredText("dateTimePlayed")),
      .dateTimeCompleted = SystemHelper::InAppDateTimeForm(answer.RequiredText("dateTimeCompleted")),
      .averageHeartRate = answer.RequiredWholePart("averageHeartRate", HEART_RATE),
      .averageSPO2 = answer.RequiredWholePart("averageSPO2", SPO2),
      .mentalState = answer.RequiredText("mentalState"),
      .sessionEvents = answer.RequiredText("sessionEvents"),
  };
  const Ride newRide{
      .cyclingNo = answer.RequiredWholePart("cyclingNo"),
      .averageCadence = answer.RequiredWholePart("averageCadence", CADENCE),
      .noOfAlerts = answer.RequiredWholePart("noOfAlerts", AMOUNT),
      .cyclingScore = answer.RequiredWholePart("cyclingScore"),
      .expectedTimeTaken = answer.RequiredWholePart("expectedTimeTakenInSeconds", AMOUNT),
      .timeTaken = answer.RequiredWholePart("timeTakenInSeconds", AMOUNT),
      .isPassed = answer.RequiredBool("isPassed"),
  };
  // The last read from the answer; from here on there are only assignments.
  distanceTravelled = answer.RequiredWholePart("distanceTravelledInMeters", AMOUNT);
  ride = newRide;
  summary = std::move(newSummary);
  sessionID = std::move(id);
  // Replaces the Pending status that the constructor gave, as the server already holds this ride.
  SetUploadStatus(UploadStatus::Uploaded);
}

// Does not compare cyclingNo, since a ride recorded on the tablet has 0 until the server numbers
// it. Distances can be compared exactly because both sides are whole metres.
bool PhysicalTrainingSessionRecord::IsSameResult(const PhysicalTrainingSessionRecord& other) const {
  return HasSameTimes(other) && ride.timeTaken == other.ride.timeTaken && distanceTravelled == other.distanceTravelled;
}
