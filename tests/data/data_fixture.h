// The ground for the tests of saved data: an engine with the local store and a signed-in user, and sample records.
#pragma once

#include <gtest/gtest.h>

#include "data/records/brain_training_module_data.h"
#include "data/records/login_token.h"
#include "data/store/local_data_system.h"
#include "data/store/sign_in_service.h"
#include "foundation/util/system_helper.h"
#include "tests/support/test_engine.h"

using UploadStatus = SavedData::UploadStatus;

// Builds the ground that data tests stand on: a test engine with a local store, a fake sign-in
// service that already holds a token, and ready-made records. The fixture inherits both the engine
// and the sample builders, so a test can call them unqualified. Its constructor adds the store
// first and then puts the user's token into the fake service. Games and rides share one summary
// builder, so they differ only in their own fields and not in their common readings.
struct TestSignIn final : SignInService {
  // The pointer is borrowed: it is null until a token is set, and dangles once the token is
  // replaced or reset.
  LoginToken* GetSavedToken() const override { return token.get(); }

  std::unique_ptr<LoginToken> token;
};

struct SampleRecords {
  static constexpr const char* EMAIL = "mei@example.com";
  static constexpr const char* PASSWORD = "Secret";

  // Tests call this again to play an app restart, after saving with SaveToLocal what they want to
  // find.
  static std::shared_ptr<BrainTrainingModuleData> LoadedModule() { return BrainTrainingModuleData::FromLocal(); }

  // The start is derived from the end, so a session spans exactly 60 seconds: one ending at
  // 08:15:00 starts at 08:14:00.
  static SessionRecord::Summary SummaryEndingAt(const DateTime& utc) {
    return {.dateTimeStarted = SystemHelper::DateTimeToString(utc.AddSeconds(-60)),
            .dateTimeCompleted = SystemHelper::DateTimeToString(utc),
            .averageAttention = 61,
            .averageRelaxation = 42,
            .averageHeartRate = 73,
            .averageSPO2 = 98,
            .isWithVudozIder = SessionRecord::VudozIderState::WITH_VUDOZIDER,
            .mentalState = "1,2|3,4",
            .attachedFileFilename = "eeg.csv"};
  }

  // The default time is evaluated at each call, so two records made without the clock moving
  // between them complete at the same moment. Pass a time, or advance the clock, where a test must
  // tell them apart.
  static GameRecordPtr Game(int score, const DateTime& utc = Time::UtcNow()) {
    return std::make_shared<BrainTrainingSessionRecord>(SummaryEndingAt(utc),
                                                        BrainTrainingSessionRecord::Game{.locationID = "B2SL",
                                                                                         .level = 3,
                                                                                         .isPassed = true,
                                                                                         .gameScore = score,
                                                                                         .eegScore = 60,
                                                                                         .behaviourGameScore = 77.7f,
                                                                                         .behaviourAttentionScore = 11,
                                                                                         .behaviourMemoryScore = 12,
                                                                                         .behaviourSpatialScore = 13,
                                                                                         .behaviourDecisionScore = 14,
                                                                                         .behaviourMultitaskScore = 15,
                                                                                         .timeTaken = 59});
  }

  // The distance goes in as a separate last argument, outside the Ride fields.
  static RideRecordPtr Ride(float metres, const DateTime& utc = Time::UtcNow()) {
    return std::make_shared<PhysicalTrainingSessionRecord>(SummaryEndingAt(utc),
                                                           PhysicalTrainingSessionRecord::Ride{.averageCadence = 55,
                                                                                               .noOfAlerts = 2,
                                                                                               .cyclingScore = 80,
                                                                                               .expectedTimeTaken = 90,
                                                                                               .timeTaken = 58,
                                                                                               .isPassed = true},
                                                           metres);
  }
};

class DataTest : public ::testing::Test, public TestEngine, public SampleRecords {
 protected:
  // Members are built before this body runs, so signIn can take its token here.
  DataTest() {
    root.Add<LocalDataSystem>(PASSWORD);
    signIn.token = std::make_unique<LoginToken>(7, EMAIL, "bearer-text");
  }

  TestSignIn signIn;
};
