/*
 * Drives the profile page as a player would, by taps, drags, keys and typed text, and compares
 * what the screen says with what the server and the data folder hold. Most tests open the page
 * signed in, pick a row with Edit, change a wheel or a field and then Save, which waits until the
 * popups are gone so that the next tap reaches the page. Faults put into the server stay in force
 * until Mend, so the order of Break and Mend decides which message a step should meet. Sign-out,
 * account deletion, avatars and the small summary and editor widgets are covered as well.
 */
#include "data/accounts/account_manager.h"
#include "data/screens/profile/account_display_ui.h"
#include "data/screens/profile/account_displays.h"
#include "data/screens/profile/picker_wheel.h"
#include "data/store/local_data_system.h"
#include "data/store/sign_in_service.h"
#include "engine/widgets/image.h"
#include "foundation/controls/dropdown_options.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/settings/settings_manager.h"
#include "platform/strings.h"
#include "tests/data/screens_fixture.h"
#include "tests/support/sample_records.h"
#include "training/session/session_manager.h"

using Kind = Fault::Kind;
using PickerWheel = AccountSettingScrollerBehaviour;

namespace {

class ProfileScreen : public AccountScreensTest {
 protected:
  void Open() {
    BeSignedIn(*this, account);
    OpenProfile(*this);
  }

  // The property is the prefix of its row's node, so "Name" taps NameRow/ChangeProperty. Running
  // for the transition lets the popup arrive before anything in it is touched.
  void Edit(const std::string& property) {
    Tap(property + "Row/ChangeProperty");
    RunFor(AccountDisplayPopUpUI::TRANSITION);
  }

  // The confirmation is awaited first, since it proves the save went through. The second wait
  // matters as much: a popup still on screen would take the next tap meant for a row.
  void Save() {
    Tap("SaveProperty");
    WaitFor("the profile to be saved", [this] { return SeesText("ProfileUpdated"); });
    WaitFor("the popups to close", [this] { return !Sees("SaveProperty") && !Sees("ButtonlessPopup/Popup"); });
  }

  // Editors with one wheel call it "Wheel"; the birthday editor has two, "Months" and "Years",
  // which must be named.
  PickerWheel& Wheel(std::string_view name = "Wheel") { return *WaitToSee(name).Get<PickerWheel>(); }

  // Drags the wheel on by that many entries.
  void Turn(std::string_view name, float entries) {
    // Y grows upwards, so a positive count drags up and moves on to later entries. The drag goes
    // in two moves: 2 entries are first one entry height from the start, then two.
    Node& wheel = WaitToSee(name);
    const Vec2 start = wheel.WorldBox().Center();
    Press(start);
    for (const float share : {0.5f, 1.f}) MoveTo(start + Vec2(0, share * entries * PickerWheel::ENTRY_HEIGHT));
    Release();
  }

  void SetLanguage(Language language) {
    // The language is set on the edited settings and takes effect only once they are applied, so
    // the three calls keep this order.
    SettingsManager::instance->InitEditedSettings();
    SettingsManager::instance->SetLanguage(language);
    SettingsManager::instance->ApplyEditedSettings();
    RunFor(1);
  }

  // Quitting writes the message log.
  void ExpectNoFileHolds(const std::vector<std::string>& secrets) {
    Restart();
    // Finding the ping line proves that the scan reached the message log. Without it, a log that
    // was never written would let the search for secrets pass.
    bool sawLog = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder())) {
      if (!entry.is_regular_file()) continue;
      const std::string bytes = *ReadFile(entry.path());
      sawLog |= Contains(bytes, "PING SUCCESS");
      for (const std::string& secret : secrets) EXPECT_FALSE(Contains(bytes, secret)) << entry.path();
    }
    EXPECT_TRUE(sawLog);
  }
};

TEST_F(ProfileScreen, AnAccountsWholeLife) {
  // The first password is kept because account.password is overwritten further down, and both must
  // be absent from the files. The name mixes brackets, markup tags, Chinese and an apostrophe, all
  // of which must come back unchanged.
  const std::string firstPassword = account.password, name = "[<b>美玲</b> O'Lim]";
  SignUp(*this, account);
  SignIn(*this, account);
  OpenProfile(*this);
  Edit("Name");
  Fill("EditName/NameHint", name);
  Save();
  Edit("Birthday");
  // Neither drag ends on a whole entry, so the wheels have to settle on one before the value is
  // saved.
  Turn("Months", 2.4f);
  Turn("Years", -2.6f);
  Save();
  Edit("Gender");
  // Taps one entry height below the centre, which picks the neighbour of the chosen entry without
  // a drag.
  TapAt(Wheel().node().WorldBox().Center() - Vec2(0, PickerWheel::ENTRY_HEIGHT));
  Save();
  Edit("Country");
  // A press near the bottom of the bar jumps to the end of the country list, which gives the ZW
  // expected below.
  TapAt(WaitToSee("ScrollBar").WorldBox().At({0.5f, 0.01f}));
  Save();
  Edit("Education");
  // Tab moves the focus until the wheel has it, so that Down turns the wheel. The limit of ten
  // presses ends the loop if the focus never gets there.
  for (int presses = 0; presses < 10 && !Wheel().IsSelected(); ++presses) PressKey(Key::Tab);
  PressKey(Key::Down);
  Save();
  Tap("Profile/Lane");
  Tap("ChangeAvatar");
  Tap("Avatar5");
  Tap("ConfirmAvatar");
  // The avatar is confirmed with its own button and not SaveProperty, so Save() does not fit and
  // its two waits are made here.
  WaitFor("the avatar to be saved", [this] { return SeesText("ProfileUpdated"); });
  WaitFor("the popup to go", [this] { return !Sees("ButtonlessPopup/Popup"); });
  Edit("Password");
  account.password = "[\"new\" & 100%]";
  for (const char* field : {"EditPassword/Password", "EditPassword/ConfirmPassword"}) Fill(field, account.password);
  Save();

  // These are the server's keys and codes, not the texts on screen: "031928" is month 03 and year
  // 1928, shown as "Mar 1928", and "ZW" is shown as "Zimbabwe".
  const Json expected{{"name", name},
                      {"dob", "031928"},
                      {"isMale", false},
                      {"country", "ZW"},
                      {"education", "03"},
                      {"isLeftLane", false},
                      {"tamselCycleCharacterAvatar", 5}};
  for (const auto& member : expected.items()) EXPECT_EQ(HeldProfile()[member.key()], member.value());
  // Only "100%" of the new password is searched for, because that part reads the same even where
  // its quotes have been escaped, as JSON does.
  ExpectNoFileHolds({firstPassword, "100%", SignedInAccessToken(), server().ApiKey()});

  for (const bool online : {true, false}) {
    Restart();
    // With the server out of reach, the profile can come only from what this device stored, so the
    // second pass checks the local copy with the same texts.
    if (!online) {
      server().Inject({.kind = Kind::Outage});
      ExpectQuestion("VersionCheckNoInternet", "button1");
      ExpectMessage("OfflineLoginMessage");
    }
    OpenProfile(*this);
    RunFor(1);
    for (const char* text : {name.c_str(), "Mar 1928", "Female", "Zimbabwe", "SecondarySchool", "RightLane"})
      EXPECT_TRUE(SeesText(text)) << text << " online: " << online;
  }

  // The outage of the last pass is still in force, and the sign-in after the sign-out needs the
  // server.
  Mend();
  Tap("Profile/Logout");
  ExpectQuestion("LogoutConfirmationMessage", "button1");
  WaitForScene(SCENE::Login);
  // Signing out removes both the token and the account's own folder, which is named after its
  // address.
  EXPECT_FALSE(Exists("LoginToken.zip") || Exists(account.email));

  SignIn(*this, account);
  OpenProfile(*this);
  // What the headband recorded, packed or not, are results too.
  const Path recordings = LocalDataSystem::GetEEGFolderPath(account.email);
  ASSERT_TRUE(MakeFolders(recordings));
  ASSERT_TRUE(WriteFileAtomically(recordings / "Task_1.csv", "Time\n"));
  ASSERT_TRUE(WriteFileAtomically(LocalDataSystem::GetEEGArchivePath(account.email), "zip"));
  Tap("Profile/DeleteMyAccount");
  // The leading blank must not count as part of the address, or the deletion would be refused as a
  // wrong email.
  Fill("Deletion/Email", " " + account.email);
  PressKey(Key::Enter);
  ExpectQuestion("ConfirmDeleteAccount", "button1");
  WaitToSee("OkPopup/button");
  // Checked while the message is still up: by the time the player is told of the deletion, the
  // token, the folder, the server's account and the recordings must be gone.
  EXPECT_FALSE(Exists("LoginToken.zip") || Exists(account.email) || server().HoldingsOf(account.email));
  EXPECT_FALSE(FolderExists(recordings) || FileExists(LocalDataSystem::GetEEGArchivePath(account.email)));
  ExpectMessage("DeleteSuccessful");
  ReachSignInForm(*this);
}

TEST_F(ProfileScreen, WhatIsRefusedOrCancelledIsNotSaved) {
  Open();
  // Compared again at the end: none of the refusals and cancellations in between may reach the
  // server.
  const Json before = HeldProfile();
  Edit("Name");
  // A name of blanks counts as empty. "美" is one character but three bytes in UTF-8, so the
  // minimum of 2 has to count characters.
  for (const auto& [name, message] : {std::pair{"   ", "EnterName"}, {"美", "at least 2"}}) {
    Fill("EditName/NameHint", name);
    PressKey(Key::Enter);
    ExpectMessage(message);
  }
  // This fault lasts into the first deletion attempt further down, where it causes the
  // "CheckInternet" message.
  Break();
  Fill("EditName/NameHint", "Offline");
  Tap("SaveProperty");
  ExpectMessage("ProfileUpdateFailed");
  Edit("Password");
  Tap("SaveProperty");
  ExpectMessage("EnterNewPassword");
  Tap("EditPassword/Button_Cancel");

  Edit("Country");
  // Turning the wheel marks the editor as changed. After a cancel, the reopened editor must report
  // no changes, which shows that the picked entry was dropped and not kept for the next save.
  Turn("Wheel", 2);
  EXPECT_TRUE(Get<AccountDisplayUI>().HasChanges());
  Tap("EditCountry/Button_Cancel");
  Edit("Country");
  EXPECT_FALSE(Get<AccountDisplayUI>().HasChanges());
  Tap("EditCountry/Button_Cancel");

  // One press at the top of the years' bar reaches last year, which is no rider's birth year.
  Edit("Birthday");
  TapAt(WaitToSee("EditBirthday/ScrollBar").WorldBox().At({0.5f, 0.99f}));
  RunFor(0.5);
  EXPECT_EQ(Wheel("Years").GetCurrentValue(), std::to_string(Time::LocalNow().year - 1));
  Tap("SaveProperty");
  // Last year's birth year is far below the age of 18, so the save is refused and the stored
  // birthday stays.
  ExpectMessage("at least 18 years");
  EXPECT_EQ(HeldProfile()["dob"], before["dob"]);
  // The mouse wheel turns the wheel, over its entries and over its bar, a notch an entry.
  for (const char* over : {"EditBirthday/Years", "EditBirthday/ScrollBar"}) {
    const int year = Wheel("Years").CurrentValue;
    MoveTo(WaitToSee(over).WorldBox().Center());
    // Half notches must add up rather than be lost or counted as whole ones: 1 + 0.5 + 0.5 + 1
    // makes 3 entries. Scrolling down, which is negative, moves on through the list.
    for (const float notches : {-1.f, -0.5f, -0.5f, -1.f}) Send({.type = InputEvent::Type::Scroll, .scroll = notches});
    Step();
    EXPECT_EQ(Wheel("Years").CurrentValue, year + 3) << over;
  }
  Tap("EditBirthday/Button_Cancel");

  Tap("Profile/DeleteMyAccount");
  for (const auto& [email, message] : {std::pair{" ", "EnterEmail"}, {"mel@example.com", "IncorrectEmail"}}) {
    Fill("Deletion/Email", email);
    Tap("Deletion/DeleteMyAccount");
    ExpectMessage(message);
  }
  // The address in another case is the same address.
  Fill("Deletion/Email", ToUpper(account.email));
  // The first pass meets the fault set earlier and asks for the internet. It then mends that and
  // makes the server refuse calls under api/, so the second pass reaches the server and fails
  // there.
  for (const char* message : {"CheckInternet", "DeleteFailed"}) {
    Tap("Deletion/DeleteMyAccount");
    ExpectQuestion("ConfirmDeleteAccount", "button1");
    ExpectMessage(message);
    Mend();
    Break({.kind = Kind::Refuse, .path = "api/"});
  }
  EXPECT_EQ(HeldProfile(), before);
  EXPECT_TRUE(Exists("LoginToken.zip"));
}

TEST_F(ProfileScreen, ValuesThatItDoesNotKnowAreShownAsSuchAndLeftAsTheyAre) {
  Open();
  // A valid birthday is two digits of month and four of year, such as "011950". The list breaks
  // that in turn: empty, too short, month 13, a sign, letters, year 0 and a digit too many.
  for (const char* birthday : {"", "1", "131950", "-11950", "ab1950", "010000", "0119500"}) {
    UserProfile& profile = *AccountManager::instance->GetUserProfile();
    profile.SetBirthday(birthday);
    Get<AccountDisplayUI>().UpdateAccountDisplay();
    Step();
    EXPECT_EQ(WaitToSee("BirthdayRow/Value").Get<Label>()->text, "N/A") << birthday;
  }
  AccountManager::instance->GetUserProfile()->SetCountry("??");
  Get<AccountDisplayUI>().UpdateAccountDisplay();
  Edit("Gender");
  Save();
  EXPECT_EQ(WaitToSee("CountryRow/Value").Get<Label>()->text, "N/A");
  EXPECT_EQ(HeldProfile()["country"], "??");
}

TEST_F(ProfileScreen, InChineseItShowsChineseNamesAndStoresTheSameCodes) {
  Open();
  // The set is filled in the starting language and is sorted and free of duplicates. The lists
  // below stay vectors, so a country that a translation lists twice, or leaves out, makes the
  // comparison fail.
  std::set<std::string> codes;
  for (const WheelEntry& country : WheelEntries(WheelType::Country)) codes.insert(country.code);
  for (const Language language : {Language::ZH_TW, Language::CN}) {
    SetLanguage(language);
    // Singapore is written the same in traditional and simplified characters, so one text serves
    // both languages.
    EXPECT_TRUE(SeesText("新加坡"));
    std::vector<std::string> listed;
    for (const WheelEntry& country : WheelEntries(WheelType::Country)) listed.push_back(country.code);
    std::ranges::sort(listed);
    EXPECT_THAT(listed, testing::ElementsAreArray(codes));
  }
  // The loop leaves CN in force. Turning by 2 therefore follows the order of the Chinese list,
  // while the saved value is still the code, "NZ".
  Edit("Gender");
  Turn("Wheel", -1);
  Save();
  Edit("Country");
  Turn("Wheel", 2);
  Save();
  EXPECT_EQ(HeldProfile()["isMale"], true);
  EXPECT_EQ(HeldProfile()["country"], "NZ");
}

TEST_F(ProfileScreen, SigningOutWarnsOfWhatIsPendingOrStillOnItsWay) {
  Open();
  const auto ride = RideEndingAt(Time::UtcNow());
  SessionManager::instance->moduleData->AddCyclingSessionToHistory(ride);
  // Only the first upload stalls, so the ride is neither stored nor refused when the sign-out is
  // asked for: it is still on its way.
  Break({.kind = Kind::Stall, .path = HTTP::API_UPLOADTASK_TAMSELCYCLE, .times = 1});
  ride->SaveToServer();
  Tap("Profile/Logout");
  // The second button declines to send, which leads to a further warning; the second button there
  // backs out, and the player stays signed in.
  ExpectQuestion("LogoutHasUnuploadedMessage", "button2");
  ExpectQuestion("LogoutWarning", "button2");

  // The first button sends what is pending. The caller names the message that should follow, and
  // the player remains signed in, so this can be repeated.
  const auto send = [this](const char* outcome) {
    Tap("Profile/Logout");
    ExpectQuestion("LogoutHasUnuploadedMessage", "button1");
    ExpectMessage(outcome);
  };
  send("SyncFailedMessage");
  Break();
  send("CheckInternet");
  // The upload that stalled has timed out, and a store of it that came late would have come.
  RunFor(std::chrono::duration<double>(SessionRecord::LATE_STORE_WINDOW).count());
  Mend();
  send("SyncSuccessfulMessage");
  // After the stalled upload and several sends, the server must hold the ride exactly once.
  EXPECT_EQ(server().HoldingsOf(account.email)->tasks.size(), 1u);

  // A waiting archive of recordings counts as unsent data too, even though every session record
  // has arrived.
  ASSERT_TRUE(WriteFileAtomically(LocalDataSystem::GetEEGArchivePath(account.email), "PK recordings"));
  send("Upload Success");
  // With nothing pending, the plain confirmation comes instead of the warnings. Closing it keeps
  // the player signed in, as the token shows.
  Tap("Profile/Logout");
  EXPECT_FALSE(SeesText("LogoutWarning"));
  ExpectQuestion("LogoutConfirmationMessage", "close");
  EXPECT_TRUE(Exists("LoginToken.zip"));
}

TEST_F(ProfileScreen, SigningOutWarnsOfAModuleFileThatCouldNotBeRead) {
  Open();
  // The file appears after the sign-in, so it has to be found when the sign-out is asked for. Its
  // name marks it as unread data.
  ASSERT_TRUE(WriteFileAtomically(dataFolder() / account.email / "BrainTrainingModuleData.zip.unreadable-1", "PK?"));
  Tap("Profile/Logout");
  ExpectQuestion("LogoutHasUnuploadedMessage", "button2");
  ExpectQuestion("LogoutWarning", "close");
  // Sending cannot send what could not be read, and does not say that all was sent.
  Tap("Profile/Logout");
  ExpectQuestion("LogoutHasUnuploadedMessage", "button1");
  // Waits for the popup without dismissing it, because the next lines must also see that no text
  // of success is shown beside the message.
  WaitToSee("OkPopup/button", /*limitSeconds=*/120);
  EXPECT_TRUE(SeesText("SyncUnreadableMessage")) << DescribeScreen();
  EXPECT_FALSE(SeesText("SyncSuccessfulHeader") || SeesText("SyncSuccessfulMessage"));
  DismissPopups();
  Tap("Profile/Logout");
  ExpectQuestion("LogoutHasUnuploadedMessage", "button2");
  ExpectQuestion("LogoutWarning", "close");
  // Neither trying to send nor backing out may remove the file, since it can be the only copy of
  // those results.
  EXPECT_TRUE(Exists(account.email + "/BrainTrainingModuleData.zip.unreadable-1"));
}

TEST_F(ProfileScreen, AnAvatarThatTheServerRefusesSaysSoAndGoesBack) {
  Open();
  const auto choose = [this](int avatar) {
    Tap("ChangeAvatar");
    Tap(fmt::format("Avatar{}", avatar));
    Tap("ConfirmAvatar");
  };
  // Reads the picture anew at each call, so it can be compared before and after the refusal.
  const auto shown = [this] { return Get<AvatarDisplayUI>().node().Get<Image>()->picture; };
  const std::string before = shown();
  // Only the call that updates the user is refused; the rest of the server keeps answering.
  Break({.kind = Kind::Refuse, .path = HTTP::API_UPDATEUSERINFO});
  choose(3);
  ExpectMessage("ProfileUpdateFailed");
  EXPECT_NE(HeldProfile()["tamselCycleCharacterAvatar"], 3);
  // As a refused name does, the picture goes back on every screen, and in the file that the next start reads.
  Step();
  EXPECT_EQ(shown(), before);
  EXPECT_EQ(AccountManager::instance->GetUserAvatar().value_or(""), before);
  // A fresh profile is loaded from the file, so this checks what was written and not the copy in
  // memory.
  UserProfile stored;
  stored.LoadFromLocal();
  EXPECT_EQ(AccountManager::AvatarPicture(stored.GetAvatarIndex()).value_or(""), before);
  Mend();
  choose(4);
  WaitFor("the avatar to be saved", [this] { return HeldProfile()["tamselCycleCharacterAvatar"] == 4; });
  // Gives a late failure message time to appear before its absence is checked.
  RunFor(2);
  EXPECT_FALSE(SeesText("ProfileUpdateFailed"));
}

TEST_F(ProfileScreen, TheSummaryAndTheSingleEditorShowTheProfile) {
  BeSignedIn(*this);
  Handle<Label> birthDate;
  ShowAlone([&](Node& root) {
    Node& card = kit::Card(kit::Stage(root));
    Label& other = kit::Plain(card);
    birthDate = kit::Plain(card);
    // One spare label fills the four places that this test does not look at; only the birth date
    // has a label of its own.
    card.Add<AccountUI>(AccountUI::Widgets{other, *birthDate, other, other, other});
    Dropdown &months = kit::Dropdown(card, "Month"), &years = kit::Dropdown(card, "Year");
    card.Add<DropdownOptions>(
        months, DropdownOptions::Source{.type = DropdownOptions::Type::Month, .startingIndex = 1, .targetIndex = 12});
    card.Add<DropdownOptions>(years,
                              DropdownOptions::Source{DropdownOptions::Type::Year, DropdownOptions::Sort::Descending});
    InputField& secret = kit::Input(card, {.hint = "Password"});
    card.Add<AccountEditPopup>(AccountEditPopup::Widgets{kit::Title(card, ""), kit::Input(card, {.hint = "Name"}),
                                                         secret, secret, months, years, kit::Dropdown(card, "Gender")});
  });
  EXPECT_EQ(birthDate->text, "March 1952");
  // The summary also says "March" and "1952". Clearing it makes sure that the texts found next
  // come from the two dropdowns.
  birthDate->text.clear();
  Get<AccountEditPopup>().EditBirthday();
  Step();
  EXPECT_TRUE(SeesText("March") && SeesText("1952") && !Sees("Name"));
  // Switching to the name must hide the birthday fields, as the popup edits one property at a
  // time.
  Get<AccountEditPopup>().EditName();
  EXPECT_EQ(Typed("Name"), account.name);
  EXPECT_FALSE(Sees("Month"));
}

}  // namespace
// A tap beside the confirmation of a save goes to what it lands on, at once.
TEST_F(ProfileScreen, ATapBesideTheConfirmationOfASaveCountsAtOnce) {
  Open();
  // The two delays tap early and late in the confirmation's time on screen, and both must act
  // alike.
  for (const double after : {0.2, 0.9}) {
    SCOPED_TRACE(after);
    Edit("Gender");
    Turn("Wheel", 1);
    Tap("SaveProperty");
    // The blocker must be gone as well, or it would take the tap and the test would say nothing
    // about the confirmation.
    WaitFor("the confirmation", [this] { return SeesText("ProfileUpdated") && !Sees("WaitBlocker/Blocker"); });
    RunFor(after);
    ASSERT_TRUE(Sees("ButtonlessPopup/Popup"));
    const Box change = Find("NameRow/ChangeProperty")->WorldBox();
    // Makes sure that the button lies clear of the popup; otherwise the tap would land on the
    // confirmation, which is the next test's case.
    ASSERT_FALSE(change.Overlaps(PopupManager::instance->panels.buttonlessPopup.Panel().WorldBox()));
    TapAt(change.Center());
    Step();
    EXPECT_FALSE(Sees("ButtonlessPopup/Popup"));
    // The same tap that closed the confirmation must also open the name editor, with no second
    // press.
    EXPECT_TRUE(RunUntil([this] { return Sees("EditName/SaveProperty"); }, 0.5));
    Tap("EditName/Button_Cancel");
    RunFor(AccountDisplayPopUpUI::TRANSITION);
  }
}

// The confirmation of a save must not hold the screen without a word: a tap on it lets the player go on at once.
TEST_F(ProfileScreen, ATapOnTheConfirmationOfASaveIsNotLost) {
  Open();
  Edit("Gender");
  Turn("Wheel", 1);
  Tap("SaveProperty");
  WaitFor("the confirmation", [this] { return SeesText("ProfileUpdated") && !Sees("WaitBlocker/Blocker"); });
  TapAt(WaitToSee("ButtonlessPopup/Popup").WorldBox().Center());
  Step(2);
  EXPECT_FALSE(Sees("ButtonlessPopup/Popup"));
  // It is not enough that the popup is gone: the row beneath must accept a tap again at once.
  EXPECT_TRUE(CanTap(WaitToSee("NameRow/ChangeProperty")));
}
