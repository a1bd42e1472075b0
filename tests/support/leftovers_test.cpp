// A run of the tests, or of the driver, leaves nothing in the temporary folder: not what a death test's child made, nor
// the driver's data folder, which holds a private key, when the driver is stopped by a signal.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "platform/json.h"
#include "tests/support/temp_folder.h"

extern char** environ;

namespace {

constexpr auto PATIENCE = std::chrono::seconds(120);

// A program of the build, started with an empty temporary folder of its own and its output thrown away.
class Child {
 public:
  Child(const std::string& program, std::vector<std::string> arguments, const Path& temporaryFolder) {
    // Also without this run's choice of shard, so that a test program runs all that its filter selects.
    std::vector<std::string> environment{"TMPDIR=" + temporaryFolder.string()};
    const std::string runFolder = std::string(TempFolder::RUN_FOLDER_VARIABLE) + "=";
    for (char** entry = environ; *entry; ++entry)
      if (const std::string_view variable = *entry;
          !variable.starts_with("TMPDIR=") && !variable.starts_with(runFolder) && !variable.starts_with("GTEST_"))
        environment.emplace_back(variable);
    arguments.insert(arguments.begin(), (ProgramFolder() / program).string());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto argv = Pointers(arguments), envp = Pointers(environment);
    spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() {
    if (spawned && !status) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }

  // Its wait status, once it has ended, within the patience; a child that takes longer is killed.
  std::optional<int> Wait() {
    for (const auto until = std::chrono::steady_clock::now() + PATIENCE; !status;) {
      int ended = 0;
      if (waitpid(pid, &ended, WNOHANG) == pid) return status = ended;
      if (std::chrono::steady_clock::now() > until) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return status;
  }

  bool spawned = false;
  pid_t pid = 0;
  std::optional<int> status;

 private:
  static std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
  }
};

std::vector<Path> Everything(const Path& folder) {
  std::vector<Path> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) found.push_back(entry.path());
  return found;
}

// The death tests, whose children end at once and remove nothing, in a run of their own.
TEST(TestRun, LeavesNothingInTheTemporaryFolder) {
  const TempFolder scratch;
  const TempFolder report;
  const Path summary = report.path() / "summary.json";
  Child run("tamsel-tests", {"--gtest_filter=*DeathTest.*", "--gtest_output=json:" + summary.string()}, scratch.path());
  ASSERT_TRUE(run.spawned);
  const std::optional<int> status = run.Wait();
  ASSERT_TRUE(status) << "the run did not end";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == EXIT_SUCCESS) << *status;
  const Result<std::string> written = ReadFile(summary);
  const Json ran = Json::parse(written ? *written : "{}", nullptr, false);
  EXPECT_GE(ran.value("tests", 0), 2) << "death tests run";
  EXPECT_THAT(Everything(scratch.path()), testing::IsEmpty());
}

// Each as the step of a CI run would be stopped, once the player has signed in: the driver's data folder then holds its
// server's key and the stored sign-in.
TEST(DriveProgram, LeavesNothingInTheTemporaryFolderWhenASignalStopsIt) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    const TempFolder scratch;
    Child drive("tamsel-drive", {"session", "--tasks", "6"}, scratch.path());
    ASSERT_TRUE(drive.spawned);
    const auto signedIn = [&] {
      const std::vector<Path> files = Everything(scratch.path());
      const auto holds = [&](const char* name) {
        return std::ranges::any_of(files, [&](const Path& file) { return file.filename() == name; });
      };
      return holds("private_key.pem") && holds("LoginToken.zip");
    };
    for (const auto until = std::chrono::steady_clock::now() + PATIENCE; !signedIn();) {
      ASSERT_LT(std::chrono::steady_clock::now(), until) << "the driver made no data folder";
      int ended = 0;
      ASSERT_EQ(waitpid(drive.pid, &ended, WNOHANG), 0) << "the driver ended by itself: " << ended;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_EQ(kill(drive.pid, signal), 0);
    const std::optional<int> status = drive.Wait();
    ASSERT_TRUE(status) << "signal " << signal << " did not end the driver";
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == signal) << *status;
    EXPECT_THAT(Everything(scratch.path()), testing::IsEmpty()) << "after signal " << signal;
  }
}

}  // namespace
