/*
 * Builds shared game and ride records from a sample's plain numbers. The time given is when the
 * session ended, and both kinds get their summary from the same template, which counts the start
 * back from that end.
 */
#include "tests/support/sample_records.h"

#include "foundation/util/system_helper.h"

namespace {

// Fits both samples because each names its fields seconds, heartRate and spo2 alike. Attention
// comes separately, since a ride sample has none.
template <class Sample>
SessionRecord::Summary SummaryOf(const DateTime& utc, const Sample& sample, int attention) {
  // A sample of 120 seconds that ends at 10:02:00 started at 10:00:00.
  return {.dateTimeStarted = SystemHelper::DateTimeToString(utc.AddSeconds(-sample.seconds)),
          .dateTimeCompleted = SystemHelper::DateTimeToString(utc),
          .averageAttention = attention,
          .averageHeartRate = sample.heartRate,
          .averageSPO2 = sample.spo2};
}

}  // namespace

GameRecordPtr GameEndingAt(const DateTime& utc, const SampleGame& game) {
  const BrainTrainingSessionRecord::Game result{.locationID = std::string(LocationName(game.place)),
                                                .level = game.level,
                                                .isPassed = game.passed,
                                                .gameScore = game.score,
                                                .behaviourGameScore = game.behaviourScore,
                                                .timeTaken = game.seconds};
  return std::make_shared<BrainTrainingSessionRecord>(SummaryOf(utc, game, game.attention), result);
}

RideRecordPtr RideEndingAt(const DateTime& utc, const SampleRide& ride) {
  const PhysicalTrainingSessionRecord::Ride result{.averageCadence = ride.cadence,
                                                   .noOfAlerts = ride.alerts,
                                                   .cyclingScore = ride.score,
                                                   .timeTaken = ride.seconds,
                                                   .isPassed = ride.passed};
  // The 0 stands in the summary's average attention. The metres go to the constructor, not into
  // the ride's result.
  return std::make_shared<PhysicalTrainingSessionRecord>(SummaryOf(utc, ride, 0), result, ride.metres);
}
