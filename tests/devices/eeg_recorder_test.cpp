/*
 * Runs the recorder on simulated devices and compares what it leaves behind: the table with a row
 * a second, the mental-state text and the averages. A test streams from the band, starts a
 * recording, lets simulated time pass, stops, and then reads the results. The mental-state text is
 * handed out once, so a test that needs it twice keeps it in a variable. The later tests make
 * files, folders or the disk fail, and expect the text and the averages to carry on without the
 * table.
 */
#include "devices/recording/eeg_recorder.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "devices/recording/recording_format.h"
#include "platform/storage/disk_room.h"
#include "platform/strings.h"
#include "tests/devices/device_rig.h"

namespace {

using namespace standins;
using testing::ElementsAre;
using testing::EndsWith;
using testing::MatchesRegex;
using Kind = RunningActivity::Kind;

class RecorderRig : public DeviceRig {
 public:
  void Record() { recorder.StartNewRecording(EEGRecorder::GetSavePath(), "game.csv"); }

  // Needs game.csv to exist, since the result of ReadFile is dereferenced unchecked. Row 0 is the
  // header, so the row of second n is at n + 1.
  std::vector<std::vector<std::string>> Table() const {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : Split(Trim(*ReadFile(EEGRecorder::GetSavePath() + "game.csv")), '\n'))
      rows.push_back(Split(line, ','));
    return rows;
  }

  // The activity asks for inPlay through the rig, so clearing that one flag holds each activity
  // added here. Destroying the returned node ends its activity.
  Node& AddActivity(Kind kind) {
    Node& node = root.AddChild("Activity");
    node.Add<RunningActivity>(kind, [this] { return inPlay; });
    return node;
  }

  // Bound after the DeviceRig base has been built, so the recorder must exist by then.
  EEGRecorder& recorder = *EEGRecorder::instance;
  bool inPlay = true;
};

class Recorder : public testing::Test, public RecorderRig {};

TEST(RecordingFormat, NumbersHaveSevenSignificantDigits) {
  // Plain notation runs from 0.0001 to 9999999; beyond that comes an exponent of at least two
  // digits. Negative zero loses its sign.
  const std::pair<float, const char*> cases[] = {{0.0001f, "0.0001"},
                                                 {0.00001f, "1E-05"},
                                                 {-0.f, "0"},
                                                 {9999999, "9999999"},
                                                 {1e7f, "1E+07"},
                                                 {1 / 3.f, "0.3333333"},
                                                 {-1.2345678e-20f, "-1.234568E-20"}};
  for (const auto& [value, expected] : cases) {
    std::string text;
    AppendNumber(text, value);
    EXPECT_EQ(text, expected);
  }
}

TEST(RecordingFormat, TheColumnsFollowTheVersionText) {
  EXPECT_THAT(EEGTableHeader("21", 1000), EndsWith("FilteredEEG[999],AccX,AccY,AccZ\n"));
  EXPECT_THAT(EEGTableHeader("", 1000), EndsWith("FilteredEEG[999],\n"));
  const auto names = Split(Trim(EEGTableHeader("2", 1000)), ',');
  EXPECT_THAT(
      (std::array{names[1], names[2003], names[2013], names[2022], names[2084]}),
      ElementsAre("RawEEG[0]", "Proximity", "Raw-Delta-CenterLeft", "Raw-Delta-CenterRight", "Norm-HighBeta-Left"));
}

TEST(RecorderTable, HasARowASecondWithTheColumnsOfTheBandsGeneration) {
  // The 2004 columns are the time, 1000 raw and 1000 filtered samples and three axes. The 2085
  // agree with index 2084 being the last name checked above.
  for (const auto& [device, columns] : {std::pair{FIRST_GENERATION_HEADBAND, 2004u}, {HEADBAND, 2085u}}) {
    RecorderRig rig;
    ASSERT_TRUE(rig.Stream(device));
    rig.Record();
    // Rows fall at 0, 1, 2 and 3 s, which with the header makes five. The odd half second keeps
    // the count clear of a row's boundary.
    rig.RunFor(3.5);
    const auto rows = rig.Table();
    ASSERT_EQ(rows.size(), 5u);
    for (const auto& row : rows) EXPECT_EQ(row.size(), columns);
    EXPECT_EQ(rows[1][0], "00:00:00.0");
    EXPECT_EQ(rows[4][0], "00:00:03.0");
    const auto upward = std::ranges::find(rows[0], "AccY") - rows[0].begin();
    EXPECT_NEAR(*ParseFloat(rows[4][upward]), 9.8, 0.5);
  }
}

TEST_F(Recorder, WithoutABandOnlyTheCadenceIsRecorded) {
  Steer(&DeviceControls::cadence, 60.5f);
  ASSERT_TRUE(Connect(SENSOR));
  EXPECT_THAT(EEGRecorder::GetSavePath(), EndsWith("/EEG_Files/_/"));
  Record();
  RunFor(1.5);
  recorder.StopRecording();
  // Time after the stop must add nothing: only the records of 0 and 1 s are expected below.
  RunFor(2);
  EXPECT_EQ(recorder.GetMentalStateData(), "0,0,0,0,0,60.5|0,0,0,0,0,60.5");
  EXPECT_EQ(recorder.GetMentalStateData(), "") << "the file is gone";
  EXPECT_EQ(recorder.AverageAttention(), 0);
  EXPECT_EQ(recorder.AverageCadence(), 60.5f);
}

TEST(RecorderAverages, LeaveOutTheBandWhileTheActivityIsHeld) {
  for (const Kind kind : {Kind::Game, Kind::Ride}) {
    RecorderRig rig;
    rig.Steer(&DeviceControls::attention, 0.5f);
    rig.Steer(&DeviceControls::heartRate, 90);
    ASSERT_TRUE(rig.Stream());
    rig.AddActivity(kind);
    rig.Record();
    rig.RunFor(2.5);
    rig.inPlay = false;
    rig.Steer(&DeviceControls::attention, 1.f);
    rig.RunFor(2);
    rig.recorder.StopRecording();
    // Attention is 50 for the first three seconds and rises to 100 during the hold. Counting the
    // held seconds too would give about (3 * 50 + 2 * 100) / 5 = 70.
    EXPECT_EQ(rig.recorder.AverageAttention(), 50);
    EXPECT_EQ(rig.recorder.AverageHeartRate(), 90);
    const auto records = Split(rig.recorder.GetMentalStateData(), '|');
    // Held seconds still get their records, at 0 to 4 s; it is only the averages that skip them.
    // The last one shows the 100.
    ASSERT_EQ(records.size(), 5u);
    EXPECT_THAT(records.back(), MatchesRegex("100,[0-9.]+,[0-9.]+,90,9[0-9],0"));

    rig.Record();
    EXPECT_EQ(rig.recorder.AverageAttention(), 0) << "a new recording starts afresh";
  }
}

TEST_F(Recorder, StopsWithItsOwnActivityAndNotWithTheOneBefore) {
  Node& before = AddActivity(Kind::Game);
  Node& restarted = AddActivity(Kind::Game);
  Record();
  // Both activities are there when the recording starts, and it belongs to the later one, so
  // losing the earlier must not end it.
  before.Destroy();
  RunFor(1.5);
  EXPECT_TRUE(recorder.IsRecording());
  restarted.Destroy();
  RunFor(3);
  EXPECT_FALSE(recorder.IsRecording());
  // The header and the rows of 0 and 1 s; the three seconds after the activity's end add none.
  EXPECT_EQ(Table().size(), 3u);
}

TEST_F(Recorder, AFileThatCannotBeWrittenIsLoggedOnceAndTheAveragesGoOn) {
  ASSERT_TRUE(Stream());
  // An ordinary file stands where the folder should be, so nothing below it can be opened.
  const Path blocked = dataFolder.path() / "a file";
  ASSERT_TRUE(WriteFileAtomically(blocked, ""));
  recorder.StartNewRecording(blocked, "game.csv");
  RunFor(3);
  EXPECT_EQ(CountLogged("The recording is incomplete"), 1);
  EXPECT_GT(recorder.AverageAttention(), 60);

  // /dev/full opens normally but refuses each write for lack of space, which tests a failure after
  // opening. The count of two shows that the message comes once per recording, not once per
  // second.
  std::filesystem::create_symlink("/dev/full", dataFolder.path() / "full.csv");
  recorder.StartNewRecording(dataFolder.path(), "full.csv");
  RunFor(2.5);
  EXPECT_EQ(CountLogged("The recording is incomplete"), 2);
  EXPECT_EQ(Split(recorder.GetMentalStateData(), '|').size(), 3u);
}

// A disk of 1 MB, of which the records keep 400 KB: the table stops with that much still free, says so once, and the
// mental-state text, which goes into the activity's record, goes on.
TEST_F(Recorder, TheTableGivesWayToTheRoomThatTheDiskKeepsForTheRecords) {
  ASSERT_TRUE(Stream());
  constexpr std::uint64_t RESERVE = 400 << 10;
  // The reserve outlives this test's rig, so the old value is put back at the end for the tests
  // that follow.
  const std::uint64_t reserveBefore = disk_room::Reserve();
  disk_room::SetReserve(RESERVE);
  ScopedSmallDisk disk(dataFolder.path(), 1 << 20);
  Record();
  RunFor(120.5);
  EXPECT_EQ(CountLogged("The EEG recording stops here"), 1);
  EXPECT_EQ(CountLogged("The recording is incomplete"), 0);
  EXPECT_GE(disk_room::Free(dataFolder.path()), RESERVE);
  const size_t rows = Table().size() - 1;
  // The table has 1024 - 400 = 624 KB to spend. The bounds are loose because a row's length
  // depends on how its numbers print.
  EXPECT_GT(rows, 10u);
  EXPECT_LT(rows, 60u);
  recorder.StopRecording();
  EXPECT_EQ(Split(recorder.GetMentalStateData(), '|').size(), 121u);

  // When something else has filled the disk, there is no table at all; once the room is back, the next one is whole.
  disk.Resize(disk.Used() + RESERVE);
  // The disk now has exactly the reserve free, so the table may not take a single byte and its
  // file is not even created.
  recorder.StartNewRecording(EEGRecorder::GetSavePath(), "other.csv");
  EXPECT_FALSE(FileExists(EEGRecorder::GetSavePath() + "other.csv"));
  disk.Resize(8 << 20);
  recorder.StartNewRecording(EEGRecorder::GetSavePath(), "next.csv");
  RunFor(60.5);
  // The counts run over the whole test: one stop from the first table and one from other.csv at 0
  // s, so next.csv has added none.
  EXPECT_EQ(CountLogged("The EEG recording stops here"), 2);
  EXPECT_EQ(CountLogged("The EEG recording stops here, at 0 s"), 1);
  // The header and the rows of 0 to 60 s.
  EXPECT_EQ(Split(Trim(*ReadFile(EEGRecorder::GetSavePath() + "next.csv")), '\n').size(), 62u);
  disk_room::SetReserve(reserveBefore);
}

TEST_F(Recorder, NeverPassesOffAnEarlierRecordingAsItsOwn) {
  // An older recording's text lies where the new one belongs, and is then made read-only so that
  // it cannot be replaced.
  ASSERT_TRUE(WriteFileAtomically(dataFolder.path() / "msdata.txt", "80,40,50,84,97,75"));
  std::filesystem::permissions(dataFolder.path() / "msdata.txt", std::filesystem::perms::owner_read);
  // Permissions would not stop root, who therefore becomes somebody else for the moment.
  constexpr uid_t NOBODY = 65534;
  const uid_t self = geteuid();
  ASSERT_EQ(seteuid(self == 0 ? NOBODY : self), 0);
  recorder.StartNewRecording(dataFolder.path(), "game.csv");
  // The first user is restored at once, since only the opening of the files has to fail.
  ASSERT_EQ(seteuid(self), 0);
  EXPECT_EQ(CountLogged("The recording is incomplete"), 1);
  recorder.StopRecording();
  EXPECT_EQ(recorder.GetMentalStateData(), "0,0,0,0,0,0") << "this recording's own second";
  EXPECT_EQ(*ReadFile(dataFolder.path() / "msdata.txt"), "80,40,50,84,97,75");
}

// The text goes into the activity's record, which the disk's room is kept for: it is whole when its file could not be
// made, when the disk was full from the start or filled up on the way, and in a folder that may not be written.
TEST(RecorderMentalState, IsWholeWhateverTheDiskDoes) {
  enum class Disk { FolderIsAFile, Full, FillsUp, ReadOnly };
  for (const Disk disk : {Disk::FolderIsAFile, Disk::Full, Disk::FillsUp, Disk::ReadOnly}) {
    RecorderRig rig;
    rig.Steer(&DeviceControls::attention, 0.5f);
    ASSERT_TRUE(rig.Stream());
    const Path folder = rig.dataFolder.path() / "recordings";
    ASSERT_TRUE(MakeFolders(folder));
    std::optional<ScopedSmallDisk> small;
    if (disk == Disk::FolderIsAFile) {
      ASSERT_TRUE(RemoveFolder(folder));
      ASSERT_TRUE(WriteFileAtomically(folder, ""));
    }
    // Full leaves no room before the files are opened; FillsUp, further down, takes it away once
    // they are open. The two fail at different points.
    if (disk == Disk::Full) small.emplace(folder, 0);
    if (disk == Disk::ReadOnly) std::filesystem::permissions(folder, std::filesystem::perms::owner_read);
    // Permissions would not stop root, who therefore becomes somebody else while the files are opened.
    constexpr uid_t NOBODY = 65534;
    const uid_t self = geteuid();
    if (disk == Disk::ReadOnly) ASSERT_EQ(seteuid(self == 0 ? NOBODY : self), 0);
    rig.recorder.StartNewRecording(folder, "game.csv");
    // The files have been dealt with by now, so the recording itself runs as the first user.
    ASSERT_EQ(seteuid(self), 0);
    if (disk == Disk::FillsUp) small.emplace(folder, 0);
    rig.RunFor(3.5);
    rig.recorder.StopRecording();
    const auto records = Split(rig.recorder.GetMentalStateData(), '|');
    // One record each for 0, 1, 2 and 3 s, whichever way the disk fails; the number printed on
    // failure is the case's place in the enum.
    EXPECT_EQ(records.size(), 4u) << static_cast<int>(disk);
    for (const std::string& record : records) EXPECT_THAT(record, MatchesRegex("50,[0-9.]+,[0-9.]+,[0-9]+,[0-9]+,0"));
    EXPECT_EQ(rig.recorder.AverageAttention(), 50);
    EXPECT_EQ(rig.recorder.GetMentalStateData(), "") << "the text goes once";
  }
}

}  // namespace
