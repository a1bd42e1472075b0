/*
 * Checks what happens around the app's start: reading the configuration and command line, the
 * completeness of the scene table, and the notices shown when data cannot be written or read. The
 * first tests call those functions directly. The later ones run the whole app through a Driver,
 * prepare its data folder or server, restart it where needed and look at the screen. Order matters
 * there, since a file must be spoilt before the start that is to read it.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "app/command_line.h"
#include "app/scenes.h"
#include "data/records/location_id.h"
#include "devices/bridge/permissions.h"
#include "engine/core/assets.h"
#include "tests/drive/account_steps.h"
#include "tests/drive/driver.h"

namespace {

using testing::HasSubstr;

// While one lives, the checks of this process's rights go by those of somebody else, when it runs as root.
class AsSomebodyElse {
 public:
  AsSomebodyElse() {
    // Only the real user changes, which is the one that access() goes by. The effective user stays
    // root, so the destructor has the right to change back.
    if (root) EXPECT_EQ(setreuid(NOBODY, 0), 0);
  }
  AsSomebodyElse(const AsSomebodyElse&) = delete;
  AsSomebodyElse& operator=(const AsSomebodyElse&) = delete;
  ~AsSomebodyElse() {
    if (root) EXPECT_EQ(setreuid(0, 0), 0);
  }

 private:
  static constexpr uid_t NOBODY = 65534;
  // Remembered from before the constructor's body runs, because getuid() no longer gives 0 while
  // the object lives.
  const bool root = getuid() == 0;
};

// Every file and folder under one, by its path from there.
std::vector<std::string> ListFilesUnder(const Path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    names.push_back(std::filesystem::relative(entry.path(), folder).string());
  // The iterator's order is unspecified, and two lists can be compared only when both are sorted.
  std::ranges::sort(names);
  return names;
}

Result<Config> ConfigFrom(std::string_view text) {
  const TempFolder folder;
  EXPECT_TRUE(WriteFileAtomically(folder.path() / "config.json", text));
  return Config::Load(ShippedAssetFolder(), folder.path() / "config.json");
}

TEST(Configuration, IsLaidOverTheDefaults) {
  // The type chooses which address ServerUrl returns, here the one under urlChina.
  const Result<Config> config = ConfigFrom(R"({"urlType": "ChineseProduction", "urlChina": "https://example.cn/"})");
  ASSERT_TRUE(config) << config.error();
  EXPECT_EQ(config->ServerUrl(), "https://example.cn/");
  // The file does not mention this value, so the default must still be there.
  EXPECT_EQ(config->archivePassword, DriverOptions::ShippedConfig().archivePassword);
}

TEST(Configuration, NamesWhatIsWrongInOneLineAndShowsNoValue) {
  // Each pair holds a file's text and the name that the error must contain. A key in the wrong
  // case is unknown, a type without its address is reported under the address's key, and text that
  // is no JSON has no key to blame, so the file is named. The "\n" is an escape within the JSON:
  // the value itself has a line break, which would split the message if it were shown.
  for (const auto& [text, named] : {std::pair{R"({"urltype": "Production"})", "urltype"},
                                    {R"({"urlType": "Staging"})", "urlType"},
                                    {R"({"urlType": "Production"})", "urlProduction"},
                                    {R"({"urlDevelopment": "http://example.com/"})", "urlDevelopment"},
                                    {R"({"apiKey": "hunter2\n"})", "apiKey"},
                                    {R"({"accessCode": 1234})", "accessCode"},
                                    {R"({"cityExploreMode": "yes"})", "cityExploreMode"},
                                    {R"({"caFile": "/nowhere.pem"})", "caFile"},
                                    {"[1", "config.json"}}) {
    const Result<Config> config = ConfigFrom(text);
    ASSERT_FALSE(config) << text;
    EXPECT_THAT(config.error(), AllOf(HasSubstr(named), Not(HasSubstr("\n")), Not(HasSubstr("hunter2"))));
  }
}

TEST(SceneTable, HasEveryPlacesGameOnceAndStopsOnAGap) {
  SceneTable table = MakeSceneTable(DriverOptions::ShippedConfig());
  // Six entries besides one for each game location.
  EXPECT_EQ(table.size(), 6u + GAME_LOCATION_COUNT);
  table.erase("C2BE_BBQPit");
  // The check ends the process, so EXPECT_DEATH runs it in a child and compares what that prints.
  EXPECT_DEATH(CheckSceneTable(table), "The place C2BE has no game.");
}

TEST(CommandLine, RefusesUnknownOptionsAndBadValues) {
  const auto sizeOf = [](std::vector<std::string> words) -> Result<glm::ivec2> {
    // Parse takes pointers to writable characters, as main gets them. They point into the words,
    // which live until the lambda returns. The list has no program name in front.
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    const auto line = CommandLine::Parse(pointers, "[--size WxH] [--verbose]");
    // The fallback for a missing --size is a size that no test case passes, so the two cannot be
    // confused.
    return line ? line->Size("--size", {1, 2}) : Failure{line.error()};
  };
  EXPECT_EQ(*sizeOf({"--verbose", "--size", "1024x768"}), glm::ivec2(1024, 768));
  EXPECT_EQ(*sizeOf({"--verbose"}), glm::ivec2(1, 2));
  // In turn a misspelt option, an option without its value, a size without a height and a size of
  // zero.
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"--sise"}, {"--size"}, {"--size", "800"}, {"--size", "0x0"}})
    EXPECT_FALSE(sizeOf(words)) << words.back();
}

// Started from its icon, the app would just close: it says in a window which folder cannot be written and what to do,
// in the user's language where the settings can be read, else in the system's, else in English, and writes nothing.
TEST(AppStart, ADataFolderThatCannotBeWrittenIsSaidInAWindowThatCloses) {
  const TempFolder folder;
  const Path readOnly = folder.path() / "read-only";
  {
    // The block ends this first run, which leaves Japanese in the settings, before the folder
    // loses its write permission.
    Driver signedOut({.dataFolder = readOnly, .language = Language::JP});
  }
  // Files inside can still be read, so the language is known, but none can be added.
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  ASSERT_TRUE(WriteFileAtomically(folder.path() / "file", ""));
  // Taken after the preparations, so that a difference at the end comes from the starts under
  // test.
  const std::vector<std::string> before = ListFilesUnder(folder.path());

  struct Case {
    Path dataFolder;
    const char* systemLanguage;
    const char* title;
  };
  // The first folder is a plain file and the second lies below one, so neither has settings and
  // the system's language decides; an unknown one falls back to English. The third has readable
  // settings, whose Japanese wins over the system's German.
  const Case cases[] = {{folder.path() / "file", "German", "Die App kann nichts speichern"},
                        {folder.path() / "file" / "data", "Klingon", "The app cannot save anything"},
                        {readOnly, "German", "アプリはデータを保存できません"}};
  for (const Case& c : cases) {
    // Permissions would not stop root.
    std::optional<Driver> started;
    {
      // Lasts only while the app starts. The driver is an optional outside this block so that it
      // outlives the change of user.
      const AsSomebodyElse checks;
      started.emplace(DriverOptions{.dataFolder = c.dataFolder, .systemLanguage = c.systemLanguage});
    }
    Driver& driver = *started;
    ASSERT_TRUE(driver.startFailure) << c.dataFolder;
    EXPECT_THAT(*driver.startFailure, HasSubstr("data folder"));
    EXPECT_TRUE(driver.SeesText(c.title)) << driver.DescribeScreen();
    EXPECT_TRUE(driver.SeesText(c.dataFolder.string())) << driver.DescribeScreen();
    EXPECT_TRUE(driver.missingKeys.empty());
    // Closing the notice has to close the app as well, since it cannot go on without its folder.
    driver.Tap("FolderNotice/Close");
    EXPECT_TRUE(driver.app().closed);
  }
  // Compares names only: no file or folder was added or removed by the three starts.
  EXPECT_EQ(ListFilesUnder(folder.path()), before);
}

TEST(AppStart, AsksOnceForThePermissionToFindDevices) {
  Driver driver;
  driver.RunFor(1);
  // Fails when the permission is never asked for as well as when it is asked for twice.
  EXPECT_EQ(std::ranges::count(driver.android.requestedPermissions, permission::FINE_LOCATION), 1);
}

TEST(AppStart, GivesAProductionServerNoSimulatedDevicesAndWritesItsLogOnQuitting) {
  DriverOptions options;
  options.config.urlType = HTTP::UrlType::Production;
  // An address on this machine, so that the test contacts no real production server.
  options.config.urlProduction = "https://127.0.0.1:1/";
  Driver driver(options);
  driver.WaitForScene(SCENE::Login);
  EXPECT_FALSE(driver.app().plugin);
  EXPECT_FALSE(driver.app().server);
  // The line is logged after the focus is lost, so a log written at that moment cannot contain it.
  // Only the quitting within the restart is left to write it.
  driver.Send({InputEvent::Type::FocusLost});
  Log::Info("Said in the background");
  driver.Restart();
  EXPECT_THAT(*ReadFile(driver.dataFolder() / "MessageLog/log.txt"), HasSubstr("Said in the background"));
}

TEST(AppStart, SaysOnceWhichFilesCouldNotBeReadAndWhatThatMeans) {
  Driver driver;
  BeSignedIn(driver);
  // The content starts like a zip archive but is none, so the files exist and still cannot be
  // read. The history lies in a folder named after the account.
  for (const char* file : {"Settings.zip", "MageneConnections.zip", "mei@example.com/BrainTrainingModuleData.zip"})
    ASSERT_TRUE(WriteFileAtomically(driver.dataFolder() / file, "PK not a record"));
  driver.Restart();
  driver.WaitForScene(SCENE::TamselCenter, 60);
  driver.WaitToSee("OkPopup/button");
  for (const char* key : {"UnreadableHeader", "Unreadable_Settings", "Unreadable_Devices", "Unreadable_History"})
    EXPECT_TRUE(driver.SeesText(key)) << key << " is not in " << driver.DescribeScreen();
  // The stored sign-in was left intact, so the notice must not list it.
  EXPECT_FALSE(driver.SeesText("Unreadable_SignIn"));
  driver.DismissPopups();
  // Time for a second notice to appear, if the first did not settle the matter.
  driver.RunFor(5);
  EXPECT_FALSE(driver.Sees("OkPopup/button"));

  // Without a stored sign-in it is said on the sign-in screen.
  ASSERT_TRUE(WriteFileAtomically(driver.dataFolder() / "LoginToken.zip", "PK not a record"));
  driver.Restart();
  ReachSignInForm(driver);
  driver.WaitToSee("OkPopup/button");
  EXPECT_TRUE(driver.SeesText("Unreadable_SignIn")) << driver.DescribeScreen();
  // The settings were reported in the earlier run and must not come up again.
  EXPECT_FALSE(driver.SeesText("Unreadable_Settings"));
  driver.DismissPopups();
  // Another start, to show that the unreadable sign-in is not reported each time.
  driver.Restart();
  ReachSignInForm(driver);
  driver.RunFor(5);
  EXPECT_FALSE(driver.Sees("OkPopup/button"));
}

// Offline, nothing came back from the account, and the notice does not say that it did.
TEST(AppStart, AnUnreadableHistoryIsSaidToComeBackOnlyWhenItDid) {
  Driver driver;
  BeSignedIn(driver);
  ASSERT_TRUE(WriteFileAtomically(driver.dataFolder() / "mei@example.com/BrainTrainingModuleData.zip", "PK not one"));
  driver.Restart();
  // A fault with its defaults leaves the app without a connection, which the two prompts below
  // confirm before the notice itself is checked.
  driver.server().Inject({});
  driver.WaitToSee("TwoButtonPopup/button1");
  ASSERT_TRUE(driver.SeesText("VersionCheckNoInternet")) << driver.DescribeScreen();
  driver.Tap("TwoButtonPopup/button1");
  driver.WaitToSee("OkPopup/button");
  ASSERT_TRUE(driver.SeesText("OfflineLoginMessage")) << driver.DescribeScreen();
  driver.DismissPopups();
  driver.WaitForScene(SCENE::TamselCenter, 60);
  driver.WaitToSee("OkPopup/button", 120);
  EXPECT_TRUE(driver.SeesText("Unreadable_HistoryNotLoaded")) << driver.DescribeScreen();
  // Both checks are needed: one notice promises that the history came back, the other does not.
  EXPECT_FALSE(driver.SeesText("Unreadable_History"));
  driver.DismissPopups();

  // Online, with a server that refuses the history: the same sentence, which names no lost connection.
  ASSERT_TRUE(WriteFileAtomically(driver.dataFolder() / "mei@example.com/BrainTrainingModuleData.zip", "PK not one"));
  driver.Restart();
  // Only the history request is refused, with status 500. The other calls are answered, so the app
  // signs in online and the missing history is the one difference.
  driver.server().Inject(
      {.kind = standins::Fault::Kind::Refuse, .path = "api/common/queryTamselCycleTasks", .status = 500});
  driver.WaitForScene(SCENE::TamselCenter, 60);
  driver.WaitToSee("OkPopup/button", 120);
  EXPECT_TRUE(driver.SeesText("Unreadable_HistoryNotLoaded")) << driver.DescribeScreen();
  EXPECT_THAT(driver.DescribeScreen(), testing::Not(testing::HasSubstr("connection")));
  driver.DismissPopups();
}

}  // namespace
