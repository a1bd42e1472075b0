/*
 * Checks how local records are written into encrypted archives under one data folder and read
 * back. The first test fixes the byte layout of the text inside an archive; the rest save through
 * a record or the settings store, then compare the folder's files, the loaded values and the log.
 * Injected write faults and a tiny disk make saves fail, and show that unsaved data waits in
 * memory, is read from there and reaches its file later. Log counts add up within a test, so loops
 * compare them with a running number.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/records/device_connections.h"
#include "data/records/settings.h"
#include "data/records/user_profile.h"
#include "data/store/string_stream.h"
#include "platform/storage/archive.h"
#include "platform/storage/disk_room.h"
#include "tests/data/data_fixture.h"

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// Gives the tests a settings store and two helpers, one that lists what lies in the folder and one
// that builds archives by hand. Tests that need a damaged or foreign file write it to settingsFile
// and then load through the normal path.
class LocalStore : public DataTest {
 protected:
  // Walks subfolders too and returns paths relative to the data folder, so a leftover of a failed
  // save shows up as an extra name. Folders, pipes and links to pipes are left out. The order of a
  // directory walk is unspecified, so lists of several files need an unordered match.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.path()))
      if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(dataFolder.path()));
    return names;
  }

  // The defaults are what a good settings archive uses, so a case can spoil just the entry name,
  // the password or the stream and leave the rest valid.
  static std::string Packed(const std::string& stream, const std::string& name = "Settings.tamselfile",
                            const char* password = PASSWORD) {
    return *archive::PackEncrypted({name, stream}, password);
  }

  const Path settingsFile = dataFolder.path() / "Settings.zip";
  LocalSettingsStore store;
};

TEST(StringStream, IsTheHeaderTheLengthInGroupsOfSevenBitsTheTextAndAnEnd) {
  // The s suffix is needed: the text holds zero bytes, and a plain literal would end at the first
  // one. The header is 22 bytes long, a number that the false length case further down relies on.
  const std::string header = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0"s;
  // Low groups come first, and the top bit of a byte says that another follows. 200 is 1 * 128 +
  // 72, so it becomes 72 with the top bit set (C8) and then 1. 127 is the largest length in one
  // byte, and 16384 is the smallest that takes three.
  for (const auto& [size, length] : {std::pair{0, "\0"s}, {127, "\x7F"}, {200, "\xC8\1"}, {16384, "\x80\x80\1"}}) {
    const std::string text(size, 'x');
    const std::string stream = WriteStringStream(text);
    EXPECT_EQ(stream, fmt::format("{}{}{}\x0B", header, length, text)) << size;
    EXPECT_EQ(ReadStringStream(stream), text);
  }
  // In order: no length, a length of 11 with no text, a length that swallows the end byte, a stray
  // byte before the end, no end byte, a length of 35 set bits, and a length that runs into a sixth
  // byte. The last is refused although its value is zero.
  for (const std::string& rest :
       {""s, "\x0B"s, "\2x\x0B"s, "\1xy\x0B"s, "\1x"s, "\xFF\xFF\xFF\xFF\x7Fx\x0B"s, "\x80\x80\x80\x80\x80\0\x0B"s})
    EXPECT_FALSE(ReadStringStream(header + rest));
}

// The token, the settings and the device lists lie at the top of the folder, while the profile and
// the module data lie in a folder named after the signed-in address.
TEST_F(LocalStore, KeepsEachKindInItsOwnFileForTheOwnerOnlyAndOutOfTheLog) {
  signIn.token->SaveToLocal();
  Settings().SaveToLocal();
  VudozIderConnections().SaveToLocal();
  MageneConnections().SaveToLocal();
  UserProfile({.name = "Mei Ling"}).SaveToLocal();
  BrainTrainingModuleData().SaveToLocal();

  EXPECT_THAT(Files(), UnorderedElementsAre("LoginToken.zip", "Settings.zip", "VudozIderConnections.zip",
                                            "MageneConnections.zip", "mei@example.com/UserProfile.zip",
                                            "mei@example.com/BrainTrainingModuleData.zip"));
  using std::filesystem::perms;
  // The whole permission set is compared, so an extra bit for the group or for others fails as
  // well as a missing one for the owner.
  EXPECT_EQ(std::filesystem::status(settingsFile).permissions(), perms::owner_read | perms::owner_write);
  // Unpacks the archive by hand instead of loading the record, so the entry name, the password,
  // the key order and the key spelling are all fixed. A change to one of them would leave files
  // that are already on devices unreadable or only partly understood.
  EXPECT_EQ(
      *archive::ReadEncrypted(*ReadFile(dataFolder.path() / "LoginToken.zip"), "LoginToken.tamselfile", PASSWORD, 1000),
      WriteStringStream(
          R"({"savedDataType":2,"dateTimeSynced":"","uploadStatus":-1,"userID":7,"email":"mei@example.com",)"
          R"("accessToken":"bearer-text","hasUnuploaded_TemplateModuleData":false,)"
          R"("hasUnuploaded_BrainTrainingModuleData":false,"showFullscreenPrompt":true})"));

  LoginToken loaded;
  EXPECT_FALSE(loaded.HasAccessToken());
  loaded.LoadFromLocal();
  EXPECT_TRUE(loaded.HasAccessToken());
  EXPECT_EQ(loaded.GetAccessToken(), "bearer-text");
  // The two counts are summed, so zero means that neither the access token nor the user's name
  // reached the log.
  EXPECT_EQ(CountLogged("bearer-text") + CountLogged("Mei Ling"), 0);

  // Deleting the user's folder leaves the token file alone, which is why the token is deleted
  // separately. The settings and the device lists belong to the device and outlive both steps.
  LocalDataSystem::DeleteUserDirectory();
  loaded.Delete();
  EXPECT_THAT(Files(), UnorderedElementsAre("Settings.zip", "VudozIderConnections.zip", "MageneConnections.zip"));
}

TEST_F(LocalStore, NoAddressLeadsOutOfItsOwnFolder) {
  // This file is the witness for the loop: if an address such as \"..\" were used as a path
  // unchanged, deleting the user's folder would reach beyond it and take the settings along.
  store.Save({});
  // Only a leading dot is escaped, which is enough to stop \"..\" from being special. The percent
  // sign is escaped too; otherwise \"a/b\" and \"a%2Fb\" would both end up as \"a%2Fb\" and two
  // users would share a folder.
  for (const auto& [email, name] : {std::pair{"a.b+c@x.org", "a.b+c@x.org"},
                                    {"", "_"},
                                    {".", "%2E"},
                                    {"..", "%2E."},
                                    {"../x", "%2E.%2Fx"},
                                    {"a/b", "a%2Fb"},
                                    {"a%2Fb", "a%252Fb"}}) {
    signIn.token->SetPrimaries(1, email, "t");
    UserProfile().SaveToLocal();
    EXPECT_THAT(Files(), UnorderedElementsAre("Settings.zip", name + "/UserProfile.zip"s));
    // The archive path takes the address as an argument instead of from the token, yet must apply
    // the same escaping.
    EXPECT_EQ(LocalDataSystem::GetEEGArchivePath(email), dataFolder.path() / "EEG_Files" / (name + ".zip"s));
    LocalDataSystem::DeleteUserDirectory();
    EXPECT_THAT(Files(), ElementsAre("Settings.zip")) << email;
  }
}

TEST_F(LocalStore, AddressesTooLongForAFileNameStillGetAFolderEach) {
  // The two addresses differ only after 300 equal characters, beyond the 255 bytes that common
  // file systems allow for a name. Cutting the name short would put both profiles into one folder
  // and leave a single file.
  for (const char* domain : {"@one.org", "@two.org"}) {
    signIn.token->SetPrimaries(1, std::string(300, 'a') + domain, "t");
    UserProfile().SaveToLocal();
  }
  EXPECT_EQ(Files().size(), 2u);
}

TEST_F(LocalStore, ASaveThatFailsAtAnyStepLeavesTheOldOrTheNewRecordAndNothingElse) {
  const SettingsValues before{Language::DE, 0.25f, true}, after{Language::TH, 0.3f, false};
  // Fails the first step of a save, then the second, and so on, until a save has fewer steps than
  // the one chosen to fail. If a save took three steps, passes 1 to 3 would fail and pass 4 would
  // succeed and end the loop.
  for (int failing = 1;; ++failing) {
    store.Save(before);
    Settings settings(after);
    int steps = 0;
    {
      // The fault lives only for this block, so the checks below and the next pass's save of the
      // old record run without it.
      const ScopedWriteFault fault([&](auto) { return ++steps == failing; });
      settings.SaveToLocal();
    }
    EXPECT_FALSE(settings.IsSaving());
    EXPECT_THAT(Files(), ElementsAre("Settings.zip"));
    if (steps < failing) {
      // Guards against an empty proof: if saves did not report their steps to the fault, the first
      // pass would already succeed.
      EXPECT_GT(failing, 1);
      EXPECT_EQ(store.Load(), after);
      break;
    }
    // Either record may be found, depending on how far the save came, but not defaults or a
    // mixture of the two. The log count equals the pass number because each earlier pass added one
    // failure.
    EXPECT_THAT(store.Load(), testing::AnyOf(before, after)) << "step " << failing;
    EXPECT_EQ(CountLogged("Could not save Settings"), failing);
  }
}

TEST_F(LocalStore, WhatCouldNotBeWrittenWaitsInMemoryUntilTheNextSaveAndIsReadFromThere) {
  using Type = SavedData::SavedDataType;
  // The flag given to IsUnsaved below is true for the module data, which lies in the user's
  // folder, and false for the token, which lies outside it.
  LocalDataSystem& local = *LocalDataSystem::instance;
  const auto module = LoadedModule();
  module->AddBrainTrainingSessionToHistory(Game(1));
  {
    const ScopedWriteFault fullDisk([](auto) { return true; });
    module->SaveToLocal();
    // The setter saves the token by itself, so the token is left waiting as well, without a call
    // to SaveToLocal here.
    signIn.token->SetHasUnuploaded_BrainTrainingModuleData(true);
    EXPECT_TRUE(local.IsUnsaved(Type::ModuleData, true) && local.IsUnsaved(Type::LoginToken, false));
    EXPECT_THAT(Files(), IsEmpty());
    // A sign-in in the meantime finds the game all the same.
    EXPECT_EQ(LoadedModule()->GetRecentBrainTrainingSessionRecords().size(), 1u);
  }
  // Saving an unrelated record is enough to write out what waits. The two other files appear
  // although neither record is saved again.
  store.Save({Language::DE});
  EXPECT_FALSE(local.IsUnsaved(Type::ModuleData, true) || local.IsUnsaved(Type::LoginToken, false));
  EXPECT_THAT(Files(),
              UnorderedElementsAre("Settings.zip", "LoginToken.zip", "mei@example.com/BrainTrainingModuleData.zip"));
  EXPECT_EQ(LoadedModule()->GetRecentBrainTrainingSessionRecords().size(), 1u);
  LoginToken token;
  token.LoadFromLocal();
  EXPECT_TRUE(token.HasUnuploadedUserFiles());

  // What waits for a user's folder goes with it.
  {
    // The waiting copy has to be dropped together with the folder. If it stayed, the next
    // successful save would bring back the file of a user whose data was deleted.
    const ScopedWriteFault fullDisk([](auto) { return true; });
    module->SaveToLocal();
    LocalDataSystem::DeleteUserDirectory();
  }
  EXPECT_FALSE(local.IsUnsaved(Type::ModuleData, true));
  store.Save({});
  EXPECT_THAT(Files(), UnorderedElementsAre("Settings.zip", "LoginToken.zip"));
}

// Nothing else need save or pause: a few seconds after the disk has room again, the game is on it.
TEST_F(LocalStore, WhatWaitsInMemoryIsWrittenOnItsOwnSoonAfterTheDiskHasRoom) {
  const auto module = LoadedModule();
  module->AddBrainTrainingSessionToHistory(Game(1));
  ScopedSmallDisk disk(dataFolder.path(), 0);
  module->SaveToLocal();
  // Four retry periods pass without room, so several attempts have to fail without leaving a
  // partial file and without giving up the waiting record.
  RunFor(4 * LocalDataSystem::RETRY_PERIOD);
  EXPECT_THAT(Files(), IsEmpty());
  disk.Resize(1 << 20);
  // One period plus half a second is the longest wait allowed once there is room, so retries must
  // not slow down after earlier failures.
  EXPECT_TRUE(RunUntil([&] { return !Files().empty(); }, LocalDataSystem::RETRY_PERIOD + 0.5));
  EXPECT_THAT(Files(), ElementsAre("mei@example.com/BrainTrainingModuleData.zip"));
  EXPECT_EQ(CountLogged("Saved BrainTrainingModuleData at last"), 1);
  EXPECT_EQ(BrainTrainingModuleData::FromLocal()->GetRecentBrainTrainingSessionRecords().size(), 1u);
}

// A result is at stake from the failed save that held it until a file does, whatever saves fail in between.
TEST_F(LocalStore, WhatWaitsInMemoryHoldsAResultOnlyWhenAGameOrRideIsNotInAFile) {
  using Type = SavedData::SavedDataType;
  const LocalDataSystem& local = *LocalDataSystem::instance;
  const auto atStake = [&] { return local.HoldsUnsavedResult(Type::ModuleData, true); };
  const auto module = LoadedModule();
  module->AddBrainTrainingSessionToHistory(Game(1));
  // This save succeeds, so the game is in a file before the faults begin. That is what separates a
  // record that is merely unsaved from one that holds a result found nowhere else.
  module->SaveToLocal();
  {
    const ScopedWriteFault fullDisk([](auto) { return true; });
    // Such as the save after an upload, or after the history came from the server.
    module->SaveToLocal();
    EXPECT_TRUE(local.IsUnsaved(Type::ModuleData, true));
    EXPECT_FALSE(atStake());

    // The ride is in no file, so the failed save that carries it puts a result at stake. The
    // failed saves that follow add nothing new, one of them through a second module loaded from
    // memory, and must not reset the mark.
    module->AddCyclingSessionToHistory(Ride(300));
    module->SaveToLocal();
    EXPECT_TRUE(atStake());
    module->SaveToLocal();
    LoadedModule()->SaveToLocal();
    EXPECT_TRUE(atStake());
  }
  store.Save({Language::DE});
  EXPECT_FALSE(local.IsUnsaved(Type::ModuleData, true) || atStake());
  EXPECT_EQ(LoadedModule()->GetRecentCyclingSessionRecords().size(), 1u);
}

// The disk keeps room for each record to be written again beside its file, and some more.
TEST_F(LocalStore, TheDisksReserveFollowsWhatTheRecordsHold) {
  // Takes the fixed margin off, so that what remains depends on the records alone and is zero
  // before the first save.
  const auto reserveBeyondMargin = [] { return disk_room::Reserve() - LocalDataSystem::RESERVE_MARGIN; };
  EXPECT_EQ(reserveBeyondMargin(), 0u);
  const auto module = LoadedModule();
  for (int game = 0; game < 20; ++game) module->AddBrainTrainingSessionToHistory(Game(game));
  module->SaveToLocal();
  store.Save({Language::DE});
  const auto held = [&] {
    std::uint64_t bytes = 0;
    for (const std::string& file : Files()) bytes += std::filesystem::file_size(dataFolder.path() / file);
    return bytes;
  };
  // Makes sure the files have a real size, so the equality below is not met by next to nothing.
  EXPECT_GT(held(), 1000u);
  // Each stored byte counts twice: with 3000 bytes in files, the reserve would be the margin plus
  // 6000.
  EXPECT_EQ(reserveBeyondMargin(), 2 * held());
  // What could not be written counts as well.
  {
    const ScopedWriteFault fullDisk([](auto) { return true; });
    module->AddBrainTrainingSessionToHistory(Game(99));
    module->SaveToLocal();
  }
  // The file still has its old size, so the surplus can only come from the larger copy in memory.
  // Deleting the user's folder removes both, and the sum matches the remaining settings file
  // again.
  EXPECT_GT(reserveBeyondMargin(), 2 * held());
  LocalDataSystem::DeleteUserDirectory();
  EXPECT_EQ(reserveBeyondMargin(), 2 * held());
}

TEST_F(LocalStore, ASaveThatIsCutOffLeavesTheOldRecord) {
  const SettingsValues before{Language::DE, 0.25f, true};
  using Step = ScopedWriteFault::Step;
  // Ends the process at each of the three steps in turn. A save that did not reach the chosen step
  // would return normally, and EXPECT_EXIT counts that as a failure.
  for (const Step last : {Step::Write, Step::Sync, Step::Rename}) {
    store.Save(before);
    const auto dieWhileSaving = [&] {
      const ScopedWriteFault fault([last](Step step) {
        // _Exit runs no destructors or exit handlers, so the dying save cannot tidy up after
        // itself, much as when the system kills the app.
        if (step == last) std::_Exit(0);
        return false;
      });
      store.Save({});
    };
    EXPECT_EXIT(dieWhileSaving(), testing::ExitedWithCode(0), "");
    // The save ran in a child process, so nothing of it can linger in this process's memory. What
    // is loaded here comes from what the child left on disk.
    EXPECT_EQ(store.Load(), before);
    EXPECT_THAT(Files(), ElementsAre("Settings.zip"));
  }
}

TEST_F(LocalStore, AnUnreadableFileIsSetAsideAndTheRecordKeepsItsDefaults) {
  const std::string stream = WriteStringStream(R"({"currentLanguage":7})");
  const std::string good = Packed(stream);
  std::string flipped = good;
  // PK\1\2 marks the start of the ZIP central directory, so this changes one bit near the end of
  // what precedes it and leaves the directory intact.
  flipped[good.find("PK\1\2") - 20] ^= 1;
  // The cases go from a broken container to broken content. The false length claims 2147483647
  // bytes before a text of two, and the 100000 brackets would exhaust the stack of a parser that
  // recurses without a limit. In the last case the first key is good, yet must not be kept when
  // the second fails.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"cut short", good.substr(0, good.size() / 2)},
      {"flipped", flipped},
      {"wrong password", Packed(stream, "Settings.tamselfile", "Other")},
      {"hostile name", Packed(stream, "../Settings.tamselfile")},
      {"false length", Packed(stream.substr(0, 22) + "\xFF\xFF\xFF\xFF\x07{}\x0B")},
      {"not JSON", Packed(WriteStringStream("{"))},
      {"not an object", Packed(WriteStringStream("[]"))},
      {"too deep", Packed(WriteStringStream(std::string(100000, '[')))},
      {"a wrong type after a good key", Packed(WriteStringStream(R"({"currentLanguage":7,"muteAudio":"x"})"))},
  };
  int count = 0;
  for (const auto& [what, bytes] : cases) {
    ASSERT_TRUE(WriteFileAtomically(settingsFile, bytes));
    Settings settings;
    settings.LoadFromLocal();
    EXPECT_EQ(settings.GetValues(), SettingsValues{}) << what;
    EXPECT_FALSE(settings.IsLoading());
    // The count rises once per case and also numbers the file set aside, so the third case ends up
    // as Settings.zip.unreadable-3.
    EXPECT_EQ(CountLogged("Could not load"), ++count) << what;
    EXPECT_EQ(*ReadFile(fmt::format("{}.unreadable-{}", settingsFile.string(), count)), bytes) << what;
    // The bad file is moved, not copied: after n cases there are n files, and none is left under
    // the original name.
    EXPECT_EQ(std::ssize(Files()), count) << what;
  }
}

TEST_F(LocalStore, APipeALinkToOneOrAHugeFileIsRefusedWithoutWaitingOrReading) {
  const Path pipe = dataFolder.path() / "pipe";
  // Opening a pipe for reading normally blocks until somebody writes to it, so a load that opened
  // one carelessly would hang here.
  ASSERT_EQ(::mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
  const auto hugeFile = [](const Path& path) {
    ASSERT_TRUE(WriteFileAtomically(path, ""));
    // Truncating upwards sets the size without writing the content, so the file reports 300 MB at
    // almost no cost.
    ASSERT_EQ(::truncate(path.c_str(), off_t{300} << 20), 0);
  };
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(settingsFile.c_str(), S_IRUSR | S_IWUSR), 0); }},
      {"a link to a pipe", [&] { std::filesystem::create_symlink(pipe, settingsFile); }},
      {"300 MB", [&] { hugeFile(settingsFile); }},
  };
  for (const auto& [what, place] : cases) {
    place();
    EXPECT_EQ(store.Load(), SettingsValues{}) << what;
    // symlink_status looks at the link and not at its target, so this shows that the link itself
    // is gone from the path.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(settingsFile))) << what;
    store.Save({Language::DE});
    EXPECT_EQ(store.Load().currentLanguage, Language::DE) << what;
    ASSERT_TRUE(RemoveFile(settingsFile));
  }
  // The pipe and the link to it give the same message, hence two. These counts are taken before
  // the direct reads below, which might log as well.
  EXPECT_EQ(CountLogged("is not a regular file"), 2);
  EXPECT_EQ(CountLogged("is larger than"), 1);

  const Path huge = dataFolder.path() / "huge";
  hugeFile(huge);
  EXPECT_FALSE(ReadFile(huge));
  EXPECT_FALSE(ReadFile(pipe));
}

TEST_F(LocalStore, AMissingKeyKeepsItsDefaultWhichForTheLanguageIsTheDevices) {
  // The file lacks the language and the volume and has one unknown key. The volume falls back to
  // 1, the stored mute flag is kept and the unknown key is ignored.
  ASSERT_TRUE(WriteFileAtomically(settingsFile, Packed(WriteStringStream(R"({"muteAudio":true,"other":1})"))));
  for (const auto& [device, language] : {std::pair{"German", Language::EN},
                                         {"Chinese", Language::CN},
                                         {"ChineseSimplified", Language::CN},
                                         {"ChineseTraditional", Language::ZH_TW}}) {
    // The file stays the same while the device's language changes, so the default has to be worked
    // out at each load. German gives English although the app has a German setting.
    android.systemLanguage = device;
    EXPECT_EQ(store.Load(), (SettingsValues{language, 1, true})) << device;
  }
}

TEST_F(LocalStore, DeviceListsRememberForgetAndSurviveARestart) {
  // With the zone eight hours ahead, 01:05:07 UTC has to be stored as 09:05:07, the local time
  // seen in the JSON below.
  clock.zoneOffset = 8 * 3600;
  clock.SetUtc({2025, 3, 3, 1, 5, 7});
  MageneConnections list;
  list.RememberDevice({.address = "AA", .id = "AA", .shortenedId = "one"}, true);
  list.RememberDevice({.address = "BB"}, false);
  // Forgetting clears the remembered flag and keeps the entry, so both devices are still listed
  // after the reload. The recently connected device goes when it is the one forgotten.
  list.ForgetSavedDevice("AA");
  list.ForgetSavedDevice("BB");

  MageneConnections loaded;
  loaded.LoadFromLocal();
  EXPECT_FALSE(loaded.GetRecentlyConnectedDevice());
  EXPECT_FALSE(loaded.GetSavedDevices().at(1).remembered);
  // Remembering a known address marks its old entry again and adds none. That entry keeps the
  // short id \"one\", while the recently connected device takes the new one.
  loaded.RememberDevice({.address = "AA", .shortenedId = "new"}, true);
  EXPECT_EQ(loaded.GetSavedDevices().size(), 2u);
  EXPECT_THAT(loaded.ConvertToJSON(),
              testing::HasSubstr(R"("savedDevices":[{"address":"AA","id":"AA","shortenedId":"one","remembered":true,)"
                                 R"("dateSaved":"03 | 03 | 2025","timeSaved":"09 : 05 : 07"},)"));
  list.LoadFromLocal();
  EXPECT_EQ(list.GetRecentlyConnectedDevice().value().shortenedId, "new");
}

TEST_F(LocalStore, TheModuleComesBackWholeAndOnlyIntoPreparedProgresses) {
  const auto module = LoadedModule();
  module->AddBrainTrainingSessionToHistory(Game(5));
  module->AddCyclingSessionToHistory(Ride(100));
  module->GetActivityProgress("F3WW")->PassLevel(10);
  module->GetActivityProgress("F3WW")->SetUploadStatus(UploadStatus::Uploaded);
  // JSON has no spelling for NaN, so this value must not spoil the saved text or get lost between
  // saving and loading.
  module->GetActivityProgress("A1SR")->IncreaseTimeSpent(NAN);
  module->AddTotalDistanceTravelled(100);
  module->SaveToLocal();

  const auto loaded = LoadedModule();
  EXPECT_EQ(loaded->ConvertToJSON(), module->ConvertToJSON());
  // Compared with a freshly built game and not with the saved module, so a field that is lost
  // before saving is noticed too.
  EXPECT_EQ(loaded->GetRecentBrainTrainingSessionRecords().at(0)->BuildUploadBody(), Game(5)->BuildUploadBody());
  EXPECT_EQ(loaded->GetRecentCyclingSessionRecords().at(0)->BuildUploadBody(), Ride(100)->BuildUploadBody());
  EXPECT_TRUE(loaded->GetActivityProgress("F3WW")->IsPassed(10));

  // Loading fills only progresses that already exist. A module without them drops those in the
  // file but still takes the plain totals.
  BrainTrainingModuleData unprepared;
  unprepared.LoadFromLocal();
  EXPECT_THAT(unprepared.GetActivityProgresses(), IsEmpty());
  EXPECT_EQ(unprepared.GetTotalDistanceTravelled(), 100);
}

}  // namespace
