/*
 * Checks how games, rides, sessions, progresses and profiles are turned into upload bodies, read
 * back from server answers and kept in the local file. Most tests build a server answer from real
 * records with Listed and History, feed it to a module through Read and look at the records that
 * remain. The rules under test are loose reading of single values, no change at all from a bad
 * answer, and no loss or doubling of records that are still pending. The time is a test clock, so
 * dates, windows and the local day have exact expected values.
 */
#include <gmock/gmock.h>

#include "data/records/user_profile.h"
#include "tests/data/data_fixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class Records : public DataTest {
 protected:
  // A record as the server lists it.
  static Json Listed(const std::shared_ptr<SessionRecord>& record, int id) {
    // An upload body carries no id, since the server gives it out; adding one turns the body into
    // a list entry.
    Json element = record->ConvertToUploadable();
    element["id"] = id;
    return element;
  }

  static Json History(const std::vector<Json>& newestFirst) {
    // One total is a string on purpose: a number in quotes must be read like a plain one.
    return {{"totalGameDurationInSeconds", "12"},
            {"totalCyclingDurationInSeconds", 34},
            {"totalDistanceTravelledInMeter", 56},
            {"totalGamesPlayed", 7},
            {"data", newestFirst}};
  }

  bool Read(const Json& answer, std::string_view param = ModuleData::SESSION_PARAM) {
    return bool(module->ParseFromQueryResponseJSON(answer.dump(), param));
  }

  // The tests give each game its own score, so the list of scores shows both which games are held
  // and in what order.
  std::vector<int> Scores() const {
    std::vector<int> scores;
    for (const auto& game : module->GetRecentBrainTrainingSessionRecords()) scores.push_back(game->GetGameScore());
    return scores;
  }

  const std::shared_ptr<BrainTrainingModuleData> module = LoadedModule();
  // Taken once when the fixture is made, so it does not follow the clock when a test moves it.
  const DateTime now = Time::UtcNow();
};

TEST_F(Records, GameAndRideBodiesAreWhatTheServerExpects) {
  // With a zone of +8 hours the dates in the bodies must still be UTC, marked Z, while the zone
  // goes in its own field.
  clock.zoneOffset = 8 * 3600;
  EXPECT_EQ(
      Game(90)->BuildUploadBody(),
      R"({"mentalState":"1,2|3,4","sessionEvents":"","isPassed":true,"gameId":"B2SL",)"
      R"("dateTimePlayed":"2026-03-18T01:59:00Z","dateTimeCompleted":"2026-03-18T02:00:00Z","gameScore":90,)"
      R"("eegScore":60,"behaviourGameScore":77.7,"difficultyScore":0,"behaviourAttentionScore":11,)"
      R"("behaviourMemoryScore":12,"behaviourSpatialScore":13,"behaviourDecisionScore":14,)"
      R"("behaviourMultiTaskScore":15,"behaviourInfo":{"Game_Id":"B2SL"},"level":3,"timezone":"GMT+08:00",)"
      R"("isPhysical":false,"averageAttention":61,"averageHeartRate":73,"averageSPO2":98,"timeTakenInSeconds":59})");
  // The distance is sent as a whole number with halves going to the even one: 1234.5 becomes 1234,
  // and 1235.5 below becomes 1236.
  EXPECT_EQ(Ride(1234.5f)->BuildUploadBody(),
            R"({"isPhysical":true,"mentalState":"1,2|3,4","sessionEvents":"","isPassed":true,"gameId":0,)"
            R"("dateTimePlayed":"2026-03-18T01:59:00Z","dateTimeCompleted":"2026-03-18T02:00:00Z",)"
            R"("timezone":"GMT+08:00","cyclingNo":0,"averageAttention":61,"averageCadence":55,"averageHeartRate":73,)"
            R"("averageSPO2":98,"noOfAlerts":2,"cyclingScore":80,"expectedTimeTakenInSeconds":90,)"
            R"("timeTakenInSeconds":58,"distanceTravelledInMeters":1234})");
  EXPECT_EQ(Ride(1235.5f)->GetDistanceTravelled(), 1236);
}

TEST_F(Records, ASessionSendsItsIdsAsBareListsAndReadsItsRecordsBack) {
  TamselCycleSessionRecord session(4, SummaryEndingAt(now));
  // The ids are held as strings but must be sent as bare numbers, so "12" and "13" become [12,13].
  for (const char* id : {"12", "13"}) {
    session.AddTaskRecord(Game(1));
    session.GetTaskRecord(session.GetTaskRecordCount() - 1)->SetSessionID(id);
  }
  EXPECT_EQ(session.BuildUploadBody(), R"({"tasks":[12,13],"cyclingTasks":[],"dialogueScore":0,"schedule":0,"index":4,)"
                                       R"("dateTimeCompleted":"2026-03-18T02:00:00Z"})");

  // The answer differs from what was sent: its tasks are whole records, not ids.
  const Json answer{{"tasks", Json::array({Listed(Game(5), 1)})}, {"cyclingTasks", Json::array()}, {"index", 9}};
  ASSERT_TRUE(session.ParseFromQueryResponseJSON(answer.dump()));
  // The checks run on a clone, so they cover both the reading and the copying. With one task read,
  // the current index is 1.
  const auto copy = SystemHelper::DeepClone(session);
  EXPECT_EQ(copy.GetSessionNumber(), 9);
  EXPECT_EQ(copy.CurTaskIndex, 1);
  EXPECT_EQ(copy.GetTaskRecord(0)->GetGameScore(), 5);
}

TEST_F(Records, AProgressIsReadLooselyAndSentWithCapitalisedWords) {
  // The entry for another game lacks the other fields and is passed over. A list may come as a
  // string: "x" in it reads as 0 and 12.3456789 is sent as 12.34568. In the whole-number list 8.9
  // becomes 8, "True" counts as true, and missing levels are filled up to ten.
  ASSERT_TRUE(Read(Json::parse(R"([{"gameId":"other"},{"gameId":"B2SL","maxUnlockedLevel":10,"timeSpent":1.5,
      "highestAttentionScore":"[0.5, x, 12.3456789]","highestScore":[7,8.9],"passed":[true,"True",false]}])"),
                   ModuleData::PROGRESS_PARAM));
  const auto progress = module->GetActivityProgress("B2SL");
  // Level 10 is the last, so unlocking another leaves the number at 10.
  progress->UnlockNextLevel();
  // Compared as text because True and False with capitals are not valid JSON and could not be
  // parsed back.
  EXPECT_EQ(progress->BuildUploadBody(),
            R"({"highestAttentionScore":[0.5,0,12.34568,0,0,0,0,0,0,0],"highestRelaxationScore":[0,0,0,0,0,0,0,0,0,0],)"
            R"("highestScore":[7,8,0,0,0,0,0,0,0,0],"maxUnlockedLevel":10,)"
            R"("passed":[True,True,False,False,False,False,False,False,False,False],"timeSpent":1.5})");
  // A level beyond the ten counts as not passed instead of reading past the list.
  EXPECT_FALSE(progress->IsPassed(12));
}

TEST_F(Records, AProfileBodyKeepsBracketsAndCarriesThePasswordOnce) {
  UserProfile profile({.name = "[Mei]",
                       .email = "m@x.org",
                       .birthday = "011950",
                       .gender = "Female",
                       .country = "SG",
                       .groupTypeIndex = 2,
                       .education = "03"});
  profile.SetPassword("[pass\"]");
  // The form kept on the device must not contain the password.
  EXPECT_THAT(profile.ConvertToJSON(), Not(HasSubstr("pass")));
  EXPECT_EQ(profile.BuildUploadBody(),
            R"({"name":"[Mei]","password":"[pass\"]","emailAddress":"m@x.org","dob":"011950","isMale":false,)"
            R"("country":"SG","tamselCycleGroupType":2,"education":"03"})");
  // Building the first body used the password up, so a second body is sent without it.
  EXPECT_THAT(profile.BuildUploadBody(), Not(HasSubstr("password")));
}

TEST_F(Records, AProfileTakesDefaultsAndKeepsALaneNotYetSynced) {
  // The answer tests several defaults at once: the name is trimmed, the null birthday becomes
  // "012010", the avatar "3" is read as a number, and the absent country, gender and education
  // become SG, Male and 02.
  const char* answer =
      R"({"id":5,"name":" Mei ","emailAddress":"m@x.org","dob":null,"tamselCycleCharacterAvatar":"3","isLeftLane":false})";
  UserProfile profile;
  ASSERT_TRUE(profile.ParseFromQueryResponseJSON(answer));
  const std::string stored = profile.ConvertToJSON();
  EXPECT_EQ(stored,
            R"({"savedDataType":1,"dateTimeSynced":"2026-03-18T02:00:00Z","uploadStatus":1,"userID":5,"name":"Mei",)"
            R"("email":"m@x.org","birthday":"012010","gender":"Male","country":"SG","avatarIndex":3,)"
            R"("groupTypeIndex":-1,"education":"02","preferredLaneIndex":1,"isPreferredLaneSyncedToServer":true})");

  // Each of these lacks something a profile needs, such as a numeric id or an address. A refused
  // answer must leave all earlier values in place.
  for (const char* bad : {"", "[]", R"({"id":"x","name":"A","emailAddress":"a"})", R"({"id":1,"name":"A"})"})
    EXPECT_FALSE(profile.ParseFromQueryResponseJSON(bad)) << bad;
  EXPECT_EQ(profile.ConvertToJSON(), stored);

  // The lane chosen here has not reached the server yet, so the same answer, which still says the
  // right lane, must not overwrite it.
  profile.SetPreferredLaneIndex(UserProfile::LEFT_LANE);
  ASSERT_TRUE(profile.ParseFromQueryResponseJSON(answer));
  EXPECT_EQ(profile.GetPreferredLaneIndex(), UserProfile::LEFT_LANE);
}

TEST_F(Records, TheHistoryKeepsFourteenDaysOldestFirst) {
  clock.zoneOffset = 8 * 3600;
  // The first moment of the window is midnight UTC thirteen days back, 2026-03-05T00:00:00Z, even
  // in a zone of +8 hours. The game at that moment is kept and the one a second earlier is not.
  const DateTime firstMoment = now.AddDays(-13).Date();
  Json answer = History({Listed(Game(3), 3), Listed(Ride(10), 9), Listed(Game(2, firstMoment), 2),
                         Listed(Game(1, firstMoment.AddSeconds(-1)), 1), "never read"});
  // Halves go to the even number, so 62.5 gives 62 and 63.5 gives 64, quoted or not; null counts
  // as 0.
  for (const auto& [cadence, rounded] : {std::pair<Json, int>{62.5, 62}, {"63.5", 64}, {nullptr, 0}}) {
    answer["averageCadence"] = cadence;
    ASSERT_TRUE(Read(answer));
    EXPECT_EQ(module->GetOverallAverageCadence(), rounded);
  }
  EXPECT_THAT(Scores(), ElementsAre(2, 3));
  // The game's 77.7 loses its fraction when it is read back as a whole number.
  EXPECT_EQ(module->GetRecentBrainTrainingSessionRecords()[0]->GetGame().behaviourGameScore, 77);
  EXPECT_EQ(module->GetRecentCyclingSessionRecords().at(0)->GetSessionID(), "9");
  EXPECT_EQ(module->GetTotalGameDuration(), 12);

  // An empty list leaves the known games alone, whereas a list with only a game from before the
  // window replaces them with none.
  ASSERT_TRUE(Read(History({})));
  EXPECT_THAT(Scores(), ElementsAre(2, 3));
  ASSERT_TRUE(Read(History({Listed(Game(1, now.AddDays(-14)), 1)})));
  EXPECT_THAT(Scores(), IsEmpty());
}

TEST_F(Records, AReloadKeepsWhatIsPendingWithoutDoublingWhatTheServerHolds) {
  // This game is pending here and also listed by the server, as after an upload whose reply was
  // lost. The two must merge into this object, which takes the server's id.
  const auto arrived = Game(2, now.AddDays(-1));
  for (const auto& game : {Game(1, now.AddDays(-30)), arrived, Game(4)}) module->AddBrainTrainingSessionToHistory(game);
  const auto progress = module->GetActivityProgress("A1SR");
  progress->UnlockNextLevel();
  progress->SetUploadStatus(UploadStatus::Pending);

  ASSERT_TRUE(Read(History({Listed(Game(3), 31), Listed(arrived, 30)})));
  ASSERT_TRUE(
      Read(Json::parse(R"([{"gameId":"A1SR","maxUnlockedLevel":1,"timeSpent":0}])"), ModuleData::PROGRESS_PARAM));
  // Game 1 is outside the fourteen days but stays because it is pending. Games 3 and 4 end at the
  // same moment and still count as two.
  EXPECT_THAT(Scores(), ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(arrived->GetUploadStatus(), UploadStatus::Uploaded);
  EXPECT_EQ(arrived->GetSessionID(), "30");
  // The server's level 1 is older than the pending level 2, so the local progress wins and still
  // waits to be sent.
  EXPECT_EQ(progress->GetMaxUnlockedLevel(), 2);
  EXPECT_EQ(progress->GetUploadStatus(), UploadStatus::Pending);
}

TEST_F(Records, ABadAnswerChangesNothing) {
  module->AddBrainTrainingSessionToHistory(Game(1));
  const std::string before = module->ConvertToJSON();
  const Json good = History({Listed(Game(1), 1), Listed(Ride(10), 2)});
  for (const char* pointer : {"/totalGamesPlayed", "/data"}) {
    // Null, a word and a number too large for an int are tried for each field; any of them must
    // refuse the whole answer.
    for (const Json& value : {Json(), Json("x"), Json(1e30)}) {
      Json bad = good;
      bad[Json::json_pointer(pointer)] = value;
      EXPECT_FALSE(Read(bad)) << pointer << " = " << value;
    }
  }
  // In the last list the first entry is good and the second lacks its level. The good one must not
  // be applied by itself, which the comparison below would show.
  for (const char* bad :
       {"{}", "[1]", R"([{"gameId":"A1SR","maxUnlockedLevel":5,"timeSpent":0},{"gameId":"B1SL","timeSpent":0}])"})
    EXPECT_FALSE(Read(Json::parse(bad), ModuleData::PROGRESS_PARAM)) << bad;
  EXPECT_EQ(module->ConvertToJSON(), before);
}

// An entry that cannot be read is left out and logged by its place, never by its values; the rest of the history is
// used, and this device's record of that entry stays as it is.
TEST_F(Records, AnEntryThatCannotBeReadIsLeftOutAndTheRestIsUsed) {
  const Json good = History({Listed(Game(1), 1), Listed(Ride(10), 2)});
  // Each pair gives the place to damage and the entry it belongs to: 0 is the game and 1 the ride.
  // "/data/0" replaces the whole entry.
  const std::pair<const char*, size_t> bads[] = {{"/data/0", 0},
                                                 {"/data/0/level", 0},
                                                 {"/data/0/isPhysical", 0},
                                                 {"/data/0/dateTimeCompleted", 0},
                                                 {"/data/1/isPhysical", 1},
                                                 {"/data/1/noOfAlerts", 1}};
  for (const auto& [pointer, entry] : bads) {
    for (const Json& value : {Json(), Json("maybe"), Json(1e30)}) {
      SCOPED_TRACE(fmt::format("{} = {}", pointer, DumpJson(value)));
      // Every case needs its own module and records, because a successful read marks the readable
      // record as uploaded.
      const auto fresh = LoadedModule();
      const auto game = Game(1);
      const auto ride = Ride(10);
      fresh->AddBrainTrainingSessionToHistory(game);
      fresh->AddCyclingSessionToHistory(ride);
      Json bad = good;
      bad[Json::json_pointer(pointer)] = value;
      log.clear();
      ASSERT_TRUE(fresh->ParseFromQueryResponseJSON(bad.dump(), ModuleData::SESSION_PARAM));
      // The log counts entries from 1, so index 0 is reported as entry 1.
      EXPECT_EQ(CountLogged(fmt::format("The history's entry {} is left out", entry + 1)), 1);
      for (const std::string& line : log) EXPECT_THAT(line, Not(HasSubstr("maybe")));
      EXPECT_EQ(fresh->GetTotalGamesPlayed(), 7);

      // Game and ride are different types, so one side is cast to the shared base to give the
      // conditional expression a common type.
      const SessionRecord& readable = entry == 0 ? static_cast<const SessionRecord&>(*ride) : *game;
      const SessionRecord& unreadable = entry == 0 ? static_cast<const SessionRecord&>(*game) : *ride;
      EXPECT_EQ(readable.GetUploadStatus(), UploadStatus::Uploaded);
      EXPECT_EQ(unreadable.GetUploadStatus(), UploadStatus::Pending);
      // Still one of each: the readable entry merged with the local record, and the damaged one
      // neither removed nor doubled its own.
      EXPECT_EQ(fresh->GetRecentBrainTrainingSessionRecords().size(), 1u);
      EXPECT_EQ(fresh->GetRecentCyclingSessionRecords().size(), 1u);
    }
  }
}

// A server or its database may write an instant in any of the common spellings, and list an entry without a date
// first: each is read as that instant, and an entry that has none is passed over.
TEST_F(Records, TheHistorysDatesAreReadInAnySpellingOfTheirInstant) {
  // Set before the records are made, since those given no date end at the clock's present moment
  // and must match the listed dates.
  clock.SetUtc({2026, 12, 30, 8, 15, 0});
  const auto game = Game(1);
  const auto ride = Ride(10);
  module->AddBrainTrainingSessionToHistory(game);
  module->AddCyclingSessionToHistory(ride);
  const auto respelled = [](Json entry, const char* completed) {
    entry["dateTimePlayed"] = nullptr;
    entry["dateTimeCompleted"] = completed;
    return entry;
  };
  const Json other = Listed(Game(2, DateTime{2026, 12, 29, 7}), 9);
  // All the spellings for the game and the ride mean 08:15 UTC: one has a blank and no zone, and
  // the other gives 16:15 at +08:00. The entry with "n/a" has no instant, and the one from 2020
  // lies outside the window.
  Json answer = History({respelled(other, "n/a"), respelled(Listed(game, 1), "2026-12-30 08:15:00"),
                         respelled(Listed(ride, 2), "2026-12-30T16:15:00+08:00"),
                         respelled(other, "2020-06-01T10:00:00Z"), Listed(Game(3, DateTime{2026, 12, 29, 7}), 3)});
  // Fractions of a second, a small "t" and a zero offset are accepted for the start as well.
  answer["data"][1]["dateTimePlayed"] = "2026-12-30T08:14:00.000Z";
  answer["data"][2]["dateTimePlayed"] = "2026-12-30t08:14:00+00:00";
  ASSERT_TRUE(Read(answer));
  EXPECT_EQ(game->GetUploadStatus(), UploadStatus::Uploaded);
  EXPECT_EQ(ride->GetUploadStatus(), UploadStatus::Uploaded);
  EXPECT_THAT(Scores(), ElementsAre(3, 1));
  const auto rides = module->GetRecentCyclingSessionRecords();
  ASSERT_EQ(rides.size(), 1u);
  EXPECT_EQ(rides[0]->GetDateTimeCompleted(), "2026-12-30T08:15:00Z");
  EXPECT_EQ(module->GetRecentBrainTrainingSessionRecords().at(1)->GetSummary().dateTimeStarted, "2026-12-30T08:14:00Z");
  EXPECT_EQ(CountLogged("The history's entry 1 is left out"), 1);
}

TEST_F(Records, TodayIsTheLocalDayAndIsPickedAgainAfterMidnight) {
  clock.zoneOffset = 8 * 3600;
  // In a zone of +8 hours the local 18 March begins at 16:00 UTC on the 17th. The ride at 16:30 is
  // therefore today's, and the one at 15:30 is yesterday's.
  ASSERT_TRUE(Read(History({Listed(Ride(2, {2026, 3, 17, 16, 30}), 2), Listed(Ride(1, {2026, 3, 17, 15, 30}), 1)})));
  module->AddCyclingSessionToHistory(Ride(3));
  module->AddBrainTrainingSessionToHistory(Game(5));
  const auto distances = [this] {
    std::vector<int> metres;
    for (const auto& ride : module->GetTodayCyclingSessionRecords()) metres.push_back(ride->GetDistanceTravelled());
    return metres;
  };
  EXPECT_THAT(distances(), ElementsAre(2, 3));

  // From 10:00 local time to a minute past midnight.
  clock.Advance(14 * 3600 + 60);
  EXPECT_THAT(distances(), IsEmpty());
  EXPECT_THAT(module->GetTodayBrainTrainingSessionRecords(), IsEmpty());
  module->AddCyclingSessionToHistory(Ride(4));
  EXPECT_THAT(distances(), ElementsAre(4));
  // Only the choice of today's rides changed at midnight; all four rides are still in the recent
  // history.
  EXPECT_EQ(module->GetRecentCyclingSessionRecords().size(), 4u);
}

TEST_F(Records, AGameKeepsItsBehaviourInformationInTheFileAndOlderFilesStillLoad) {
  // The game's data are copied from a sample and given richer behaviour information, a number and
  // a nested list, to show that its shape survives the file.
  auto played = std::make_shared<BrainTrainingSessionRecord>(SummaryEndingAt(now), [] {
    BrainTrainingSessionRecord::Game info = Game(90)->GetGame();
    info.behaviourInfo = {{"Game_Id", 8}, {"Taps", Json::array({1, 2})}};
    return info;
  }());
  module->AddBrainTrainingSessionToHistory(played);
  module->SaveToLocal();
  const auto behaviourSent = [](const BrainTrainingModuleData& data) {
    return Json::parse(data.GetRecentBrainTrainingSessionRecords().at(0)->BuildUploadBody())["behaviourInfo"];
  };
  EXPECT_EQ(behaviourSent(*LoadedModule()), Json::parse(R"({"Game_Id":8,"Taps":[1,2]})"));

  // A file written before the information was kept.
  std::string older = module->ConvertToJSON();
  // The piece to cut includes its trailing comma, so that what remains is still valid JSON.
  const std::string kept = R"("behaviourInfo":{"Game_Id":8,"Taps":[1,2]},)";
  ASSERT_NE(older.find(kept), std::string::npos);
  older.erase(older.find(kept), kept.size());
  BrainTrainingModuleData fromOlder;
  fromOlder.SetActivityProgresses();
  ASSERT_TRUE(fromOlder.ParseFromLocalSerializedJSON(older));
  // Without the stored information, the body falls back to the record's own game id.
  EXPECT_EQ(behaviourSent(fromOlder), Json::parse(R"({"Game_Id":"B2SL"})"));
}

TEST_F(Records, TheMeanCadenceIsRoundedOnceFromTheSumOfTheRidesAndKeepsItsSumThroughTheFile) {
  // Each call gives one ride's cadence and counts the ride. The sums run 153, 307, 462 and 620, so
  // the means are 153, 153.5 rounded to 154, 154 and 155.
  const auto ride = [](BrainTrainingModuleData& data, int cadence) {
    data.SetOverallAverageCadence(cadence);
    data.AddTotalCyclingCompleted();
    return data.GetOverallAverageCadence();
  };
  // Halves go to the even number; a mean taken from the last mean would give 153, 153, 154.
  for (const auto& [cadence, mean] : {std::pair{153, 153}, {154, 154}, {155, 154}, {158, 155}})
    EXPECT_EQ(ride(*module, cadence), mean) << cadence;

  std::string stored = module->ConvertToJSON();
  const auto reload = [](const std::string& json) {
    auto data = std::make_unique<BrainTrainingModuleData>();
    data->SetActivityProgresses();
    EXPECT_TRUE(data->ParseFromLocalSerializedJSON(json));
    return data;
  };
  // The sum survives the file: 620 + 150 = 770 over five rides gives 154.
  EXPECT_EQ(ride(*reload(stored), 150), 154);
  // A file written before the sum was kept takes it from its mean.
  const std::string sum = R"(,"totalCadence":620)";
  ASSERT_NE(stored.find(sum), std::string::npos);
  // Copied before the next line cuts the sum out of the stored text, because the later cases start
  // from the complete file.
  const std::string whole = stored;
  // Without a sum, the mean times the count stands in for it: 155 × 4 = 620, which again gives
  // 154.
  EXPECT_EQ(ride(*reload(stored.erase(stored.find(sum), sum.size())), 150), 154);

  // A sum or a mean that no four rides can give, kept from a server that said so, gives way to what a body can; the
  // next ride counts from the sum.
  const auto with = [&whole, &sum](const std::string& key, const std::string& value) {
    std::string json = whole;
    const std::string field = key == "totalCadence" ? sum : R"(,"overallAverageCadence":155)";
    EXPECT_NE(json.find(field), std::string::npos) << field;
    return json.replace(json.find(field), field.size(), ",\"" + key + "\":" + value);
  };
  // Both impossible sums, one far too large and one negative, are replaced by the mean times the
  // four rides, so the result is again 770 / 5 = 154.
  EXPECT_EQ(ride(*reload(with("totalCadence", "999999999")), 150), 154);
  EXPECT_EQ(ride(*reload(with("totalCadence", "-5")), 150), 154);
  // Here the mean is impossible and the sum is good. The shown mean is held to 300, but the next
  // ride counts from 620 and brings it back to 154.
  const auto tooFast = reload(with("overallAverageCadence", "999999999"));
  EXPECT_EQ(tooFast->GetOverallAverageCadence(), 300);
  EXPECT_EQ(ride(*tooFast, 150), 154);
}

}  // namespace
