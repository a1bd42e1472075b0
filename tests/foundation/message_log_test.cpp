/*
 * Checks how log lines are collected in memory, saved as JSON when the app loses focus, and kept
 * when a save cannot happen. The path is the same throughout: a Log call adds a line to the
 * MessageLogger, Pause triggers the save, and the test reads the file or the list. Saving itself
 * logs a line, which appears in the file only with the next save.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/log/message_logger.h"
#include "platform/storage/disk_room.h"
#include "tests/support/test_engine.h"

namespace {

using Logger::MessageLogger;

struct MessageLog : testing::Test, TestEngine {
  // The logger is a member initialised before this body runs, so the step gives it its first frame
  // before a test logs anything.
  MessageLog() { Step(); }

  void Pause() {
    engine.SetFocus(false);
    engine.SetFocus(true);
  }

  MessageLogger& logger = root.Add<MessageLogger>();
  const Path file = dataFolder.path() / "MessageLog/log.txt";
};

TEST_F(MessageLog, APauseWritesEveryLineAsAsciiJson) {
  Log::Warning("你好 é!");
  Pause();
  // The second pause is needed to write the line that the first save logged, which makes two lines
  // in the file. Each character outside ASCII becomes a single question mark, however many bytes
  // it has.
  Pause();
  const Json lines = ParseJson(*ReadFile(file))->at("logInfoList");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(DumpJson(lines[0]),
            R"({"condition":"?? ?!","stackTrace":"","type":"Warning","dateTime":"2026-03-18T02:00:00+00:00"})");
  EXPECT_THAT(lines[1]["condition"], testing::StartsWith("Saved Data to: \\"));

  EXPECT_EQ(MessageLogger::LoadData("log")["logInfoList"], lines);
  EXPECT_TRUE(MessageLogger::DeleteData("log"));
  EXPECT_FALSE(MessageLogger::DeleteData("log"));
  EXPECT_TRUE(MessageLogger::LoadData("log").empty());
}

TEST(LogDeathTest, AProblemDoesNotEndTheAppWhenTheTerminalCannotBeWritten) {
  const auto reportToAFullDisk = [] {
    // Writes to this Linux device fail as on a full disk. The code runs in a child process, so the
    // test's own error stream is untouched.
    if (!std::freopen("/dev/full", "w", stderr)) std::_Exit(EXIT_FAILURE);
    // Without a buffer the failure happens inside the logging call, and not at some later flush
    // that _Exit would skip.
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    Log::Problem("The disk is full.");
    std::_Exit(EXIT_SUCCESS);
  };
  EXPECT_EXIT(reportToAFullDisk(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

TEST_F(MessageLog, KeepsOnlyTheNewestLinesAndCutsLongOnes) {
  for (size_t i = 0; i < MessageLogger::MAX_LINES; ++i) Log::Info("{}", i);
  // One line beyond the limit pushes out the oldest, "0". The 3000 letters are cut to 2000
  // characters, not bytes, so no two-byte letter is split.
  Log::Info("{:é<3000}", "");
  EXPECT_EQ(logger.logs.logInfoList.size(), 5000u);
  EXPECT_EQ(logger.logs.logInfoList.front().condition, "1");
  EXPECT_EQ(logger.logs.logInfoList.back().condition, fmt::format("{:é<2000}", ""));
}

TEST_F(MessageLog, LinesOutliveASaveThatIsOffOrFails) {
  Log::Error("kept");
  logger.enableSave = false;
  Pause();
  logger.enableSave = true;
  {
    // Every step of the write fails while this object lives. The failed save must leave the lines
    // in memory, and it adds a line about itself that the last pause writes as well.
    ScopedWriteFault fault([](ScopedWriteFault::Step) { return true; });
    Pause();
  }
  EXPECT_FALSE(FileExists(file));
  Pause();
  EXPECT_THAT(*ReadFile(file), testing::AllOf(testing::HasSubstr("kept"), testing::HasSubstr("Failed To PlayerInfo")));
}

// The log is the first to give way on a full disk: it waits in memory while the records need the room.
TEST_F(MessageLog, IsNotSavedIntoTheRoomThatTheDiskKeepsForTheRecords) {
  const std::uint64_t reserveBefore = disk_room::Reserve();
  disk_room::SetReserve(64 << 10);
  // Of 96 KiB the reserve takes 64, which leaves 32 for the log, too little for these 300 lines.
  // After the disk grows to 1 MiB, the next pause saves them all with the notice.
  ScopedSmallDisk disk(dataFolder.path(), 96 << 10);
  for (int line = 0; line < 300; ++line) Log::Info("line {} of the log", line);
  Pause();
  EXPECT_FALSE(FileExists(file));
  EXPECT_EQ(CountLogged("The log is not saved"), 1);
  disk.Resize(1 << 20);
  Pause();
  EXPECT_THAT(*ReadFile(file),
              testing::AllOf(testing::HasSubstr("line 299 of the log"), testing::HasSubstr("The log is not saved")));
  // The reserve is not part of the fixture, so it has to be put back or later tests would run with
  // this one.
  disk_room::SetReserve(reserveBefore);
}

}  // namespace
