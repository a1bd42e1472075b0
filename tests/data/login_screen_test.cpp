/*
 * Plays a user on the account and update screens against a test server, and judges by popups,
 * recorded calls, files and the scene reached. ExpectMessage also presses the OK of the popup it
 * finds, so a popup's action runs as part of the check. Faults are injected per path; one with a
 * times count is used up, which lets a later attempt in the same test succeed. The later fixtures
 * start at the version check, with the last one using a second server that delivers the update
 * package.
 */
#include "data/accounts/form_rules.h"
#include "data/records/login_token.h"
#include "data/screens/login/group_type_selection_ui.h"
#include "devices/connection/vudozider_connection_manager.h"
#include "engine/ui/input.h"
#include "engine/widgets/groups.h"
#include "foundation/startup/application_manager.h"
#include "foundation/update/check_version_upgrade.h"
#include "platform/strings.h"
#include "tests/data/screens_fixture.h"

using Kind = Fault::Kind;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// A failure text is the status, a line break and the answer's body. The result names the message
// to show and the fields to empty.
TEST(SignInRefusal, GoesByTheCodeAndThenByTheStatus) {
  using enum SignInRefusal::Clear;
  struct Case {
    const char *failure, *key;
    SignInRefusal::Clear clear;
  };
  // A known code decides before the status does. A code that is no string, or a body that does not
  // parse, counts as no code, so both 500 cases end as a wrong password. 503 without a code blames
  // the service and leaves the typed fields alone.
  for (const auto& c : {Case{"", "InvalidEmailPass", Password},
                        {"500\n{broken", "InvalidEmailPass", Password},
                        {"403\n{\"code\":\"REG002\"}", "AccountNotActive", Both},
                        {"400\n{\"code\":\"REG004\"}", "InvalidEmailPass", Both},
                        {"500\n{\"code\":7}", "InvalidEmailPass", Password},
                        {"401\n{}", "InvalidEmailPass", Password},
                        {"503\n{}", "AuthenticationFailed", Nothing}}) {
    EXPECT_EQ(SignInRefusal::Of(c.failure).messageKey, c.key) << c.failure;
    EXPECT_EQ(SignInRefusal::Of(c.failure).clear, c.clear) << c.failure;
  }
}

using LoginScreen = AccountScreensTest;

TEST_F(LoginScreen, EachFailureGetsItsMessageAndTheFormComesBack) {
  server().AddAccount(account.email, account.password);
  Tap("LoginForm/SignIn");
  ExpectMessage("EnterEmail");
  // Blanks alone are no address.
  Fill("LoginForm/Email", "   ");
  Tap("LoginForm/SignIn");
  ExpectMessage("EnterEmail");
  SubmitSignIn(*this, {.email = " \t "});
  ExpectMessage("EnterEmail");
  Fill("LoginForm/Email", account.email);
  Fill("LoginForm/Password", "");
  Tap("LoginForm/SignIn");
  ExpectMessage("EnterPassword");
  // One address has no @, one carries markup, quotes and other scripts, and one is 901 characters
  // long. The message has to appear for all three without the text breaking the popup.
  for (const std::string& email : {std::string("mei"), std::string("<b>\"[美玲]\"@"), std::string(900, 'a') + "@"}) {
    SubmitSignIn(*this, {.email = email});
    ExpectMessage("InvalidEmailAddress");
  }
  // The faults so far were found in the form itself, so the server must not have been asked at
  // all.
  EXPECT_THAT(server().Calls(HTTP::API_LOGIN), IsEmpty());

  SubmitSignIn(*this, {.password = "wrong"});
  ExpectMessage("InvalidEmailPass");
  // Joining both fields checks two things at once: the address is still there and the password is
  // empty. For the inactive account below, both are emptied.
  EXPECT_EQ(Typed("LoginForm/Email") + Typed("LoginForm/Password"), account.email);
  server().SetAccountActive(account.email, false);
  SubmitSignIn(*this);
  ExpectMessage("AccountNotActive");
  EXPECT_EQ(Typed("LoginForm/Email") + Typed("LoginForm/Password"), "");
  Break();
  SubmitSignIn(*this);
  ExpectMessage("CheckInternet");
  // The connection is still broken here, so the demo must start without the server.
  EnterDemo(*this);
  EXPECT_TRUE(ApplicationManager::instance->isDemo);
}

TEST_F(LoginScreen, TheSignUpNamesTheFirstFaultOfItsFormAndOfTheServersAnswer) {
  server().AddAccount("taken@example.com", account.password);
  Tap("LoginForm/CreateAccount");
  // The button stays dead until the terms are ticked, whatever the form holds.
  EXPECT_FALSE(CanTap(WaitToSee("SignUp/CreateAccount")));
  Tap("HaveReadTerms");
  struct Step {
    const char *field, *text, *message;
  };
  // Each step fills one field and keeps the earlier ones, so the message moves on to the next
  // fault. The Chinese password has 7 characters but 21 bytes in UTF-8; it is refused because
  // characters are counted. The mismatch is reported before the length, as the single character in
  // the second field shows.
  for (const auto& step : {Step{"Password", "", "EnterEmail"},
                           {"EmailHint", "   ", "EnterEmail"},
                           {"EmailHint", " taken@example.com", "InvalidEmailAddress"},
                           {"EmailHint", "taken@example.com", "EnterName"},
                           {"NameHint", "   ", "EnterName"},
                           {"NameHint", "M", "EnterYourPassword"},
                           {"Password", "七个字的密码啊", "RetypePassword"},
                           {"ConfirmPassword", "七", "PopUp_PWNotMatching"},
                           {"ConfirmPassword", "七个字的密码啊", "at least 8"},
                           {"Password", "12345678", "PopUp_PWNotMatching"},
                           {"ConfirmPassword", "12345678", "ChooseGender"}}) {
    Fill(std::string("SignUp/") + step.field, step.text);
    Tap("SignUp/CreateAccount");
    ExpectMessage(step.message);
  }
  // Nothing is taken as chosen that the user did not choose, and a child's birth year is refused.
  const auto choose = [this](const char* list, const std::string& choice) {
    Tap(std::string("SignUp/") + list);
    Tap("List/" + choice);
  };
  const int thisYear = Time::LocalNow().year;
  Tap("SignUp/BirthYear");
  RunFor(0.1);
  // The list has to be scrolled on opening for this year to be in reach; with the newest or the
  // oldest year on top it would be out of sight.
  EXPECT_TRUE(CanTap(WaitToSee("List/" + std::to_string(thisYear - 51)))) << "the list opens at its middle";
  // A second tap closes the list again, so that choose below can open it with its own tap.
  Tap("SignUp/BirthYear");
  const std::string tooYoung = std::to_string(thisYear - 1);
  // The choices add up like the text fields above: once the gender is set the month is missing,
  // then the year, and then the year given is too recent.
  for (const auto& [list, choice, message] : {std::tuple{"Gender", std::string("Male"), "ChooseBirthMonth"},
                                              {"BirthMonth", "January", "ChooseBirthYear"},
                                              {"BirthYear", tooYoung, "at least 18 years"}}) {
    choose(list, choice);
    Tap("SignUp/CreateAccount");
    ExpectMessage(message);
  }
  // Now the form has no fault left, so the next message comes from the server, which already knows
  // the address.
  choose("BirthYear", "1952");
  Tap("SignUp/CreateAccount");
  ExpectMessage("EmailExistsForgetPW");
  Break();
  Tap("SignUp/CreateAccount");
  ExpectMessage("EmailDoesNotExist");
  // A network's sign-in page answers with status 200, and makes no account.
  Break({.kind = Kind::Garbage, .path = HTTP::API_REGISTRATION});
  Tap("SignUp/CreateAccount");
  ExpectMessage("EmailDoesNotExist");
  // The message alone would not show whether an account was made, so the server is asked directly.
  EXPECT_FALSE(server().HoldingsOf(account.email));
  Mend();

  Fill("SignUp/EmailHint", account.email);
  // All three choices are made anew, and differ from the earlier gender and month. The body below
  // therefore proves that the latest choice is sent: March 1952 becomes 031952, and Female becomes
  // isMale false.
  for (const auto& [list, choice] : {std::pair{"Gender", "Female"}, {"BirthMonth", "March"}, {"BirthYear", "1952"}}) {
    Tap(std::string("SignUp/") + list);
    Tap(std::string("List/") + choice);
  }
  Tap("SignUp/CreateAccount");
  ExpectMessage("CheckEmailForVerification");
  const standins::Call call = server().Calls(HTTP::API_REGISTRATION).back();
  EXPECT_EQ(
      call.body,
      R"({"emailAddress":"mei@example.com","name":"M","password":"12345678","dob":"031952","isMale":false,"country":"SG"})");
  // Registration happens before there is a signed-in user, and must go out without this header.
  EXPECT_FALSE(call.headers.contains("tamsel-api-key"));

  Tap("LoginForm/CreateAccount");
  // A password must not wait in the form for whoever opens it next.
  EXPECT_EQ(Typed("SignUp/Password"), "");
}

TEST_F(LoginScreen, AMailedPasswordSignsInFromTheKeyboardAlone) {
  server().AddAccount(account.email, "forgotten");
  // Opens the dialog only if it is closed, because a failed request leaves it open and a
  // successful one closes it. The extra second lets the popup go before the next keys are pressed.
  const auto ask = [&](const std::string& email, const char* message) {
    if (!Sees("PasswordReset")) Tap("ForgotPassword");
    Fill("PasswordReset/Email", email);
    PressKey(Key::Enter);
    ExpectMessage(message);
    RunFor(1);
  };
  ask("nobody", "InvalidEmailAddress");
  Break();
  ask(account.email, "CheckInternet");
  EXPECT_TRUE(Sees("PasswordReset"));
  // A failure of the server, or of what stands between, is no answer about the address.
  for (const Fault& fault : {Fault{.kind = Kind::Refuse, .path = HTTP::API_RESETPASSWORD, .status = 503},
                             Fault{.kind = Kind::Refuse, .path = HTTP::API_RESETPASSWORD, .status = 429},
                             Fault{.kind = Kind::Stall, .path = HTTP::API_RESETPASSWORD},
                             Fault{.kind = Kind::Garbage, .path = HTTP::API_RESETPASSWORD},
                             Fault{.kind = Kind::Refuse,
                                   .path = HTTP::API_RESETPASSWORD,
                                   .status = 403,
                                   .body = "<html><body>Blocked by the network</body></html>"}}) {
    // Clears the previous fault first, so the answer can be put down to the one under test.
    Mend();
    Break(fault);
    ask(account.email, "ResetPasswordNotSent");
    EXPECT_TRUE(Sees("PasswordReset"));
  }
  // The server's own refusal of an address says no more than an acceptance.
  Mend();
  // Here the 404 carries the server's own JSON, unlike the blocked page above. The user sees the
  // same message as for a known address, so the dialog does not reveal who has an account.
  Break(
      {.kind = Kind::Refuse, .path = HTTP::API_RESETPASSWORD, .status = 404, .body = R"({"message":"No such user"})"});
  ask("nobody@example.com", "PopUpNewPassword");
  Mend();
  ask("nobody@example.com", "PopUpNewPassword");
  ask(account.email, "PopUpNewPassword");
  EXPECT_FALSE(Sees("PasswordReset"));

  // Tabs until a text field has the focus. The limit of ten keeps the test from running forever if
  // none can be reached.
  for (int presses = 0; presses < 10 && !Input::IsTyping(); ++presses) PressKey(Key::Tab);
  // The mailed password is the last line of the message once blanks at its ends are cut. Enter
  // after the address has to lead to the password field, and Enter there has to sign in, as
  // nothing is tapped.
  for (const std::string& text : {account.email, Split(Trim(server().Outbox().back().text), '\n').back()}) {
    Type(text);
    PressKey(Key::Enter);
  }
  WaitForScene(SCENE::TamselCenter);
}

TEST_F(LoginScreen, ARefusedStoredSignInFallsBackToTheFormAndTheDemo) {
  StoreSignIn(*this);
  // The refusal happens once, so the sign-in through the form at the end gets a normal answer.
  server().Inject({.kind = Kind::Refuse, .path = HTTP::API_USERINFO, .times = 1, .status = 401});
  ExpectMessage("InvalidEmailPass");
  EXPECT_TRUE(Sees("TryDemo"));
  SignIn(*this);
}

// The server keeps an address as it was first written, and the stored sign-in may hold it otherwise.
TEST_F(LoginScreen, AnAddressThatTheServerWritesOtherwiseKeepsTheUsersFolder) {
  const std::string token = server().AddAccount(ToUpper(account.email), account.password, account.name);
  Step();
  // The stored address is in the spelling of the fixture, while the server's account has it in
  // capitals. The folder has to follow the stored one, or the user's earlier files would no longer
  // be found.
  LoginToken(0, account.email, token).SaveToLocal();
  WaitForScene(SCENE::TamselCenter);
  EXPECT_TRUE(Exists(account.email + "/UserProfile.zip"));
  EXPECT_FALSE(Exists(ToUpper(account.email)));
}

// The address names the user's folders, so an answer with a number in its place signs nobody in.
TEST_F(LoginScreen, AnAnswerWithANumberForTheAddressSignsNobodyIn) {
  server().AddAccount(account.email, account.password);
  // The answer is well-formed JSON with just the type of one field wrong, so only a check of that
  // type can refuse it.
  server().Inject({.kind = Kind::Garbage,
                   .path = HTTP::API_USERINFO,
                   .times = 1,
                   .body = R"({"id": 12, "emailAddress": 12, "name": "Mei"})"});
  SubmitSignIn(*this);
  ExpectMessage("AuthenticationFailed");
  // Neither a folder made from the number nor a token file may be left, since a stored token would
  // sign this user in at the next start.
  EXPECT_FALSE(Exists("12") || Exists("LoginToken.zip"));
  SubmitSignIn(*this);
  WaitForScene(SCENE::TamselCenter);
  EXPECT_TRUE(Exists(account.email + "/UserProfile.zip"));
}

TEST_F(LoginScreen, AHistoryThatTimesOutIsToldAndTheUserGoesOn) {
  StoreSignIn(*this);
  server().Inject({.kind = Kind::Stall, .path = HTTP::API_QUERYTASK_TAMSELCYCLE});
  // A history request that stalls must end in a message by itself. The sign-in then goes on, and
  // neither of the two waiting displays may be left over the next scene.
  ExpectMessage("ProgressRequestTimeout");
  WaitForScene(SCENE::TamselCenter);
  EXPECT_FALSE(Sees("WaitBlocker/Blocker") || Sees("LoadingPopup/Popup"));
}

TEST_F(LoginScreen, TheSyncersRemarkIsSeenOverTheSignInsWait) {
  StoreSignIn(*this);
  server().Inject({.kind = Kind::Stall, .path = HTTP::API_QUERYTASK_TAMSELCYCLE});
  WaitFor("the history to be asked for", [&] { return SeesText("GettingDataFromServer"); });
  EXPECT_TRUE(CanTap(*Find("WaitBlocker/Blocker"))) << "covered: " << DescribeScreen();
  // The sign-in's own wait stands in the blocker's place, not as an empty frame behind its card.
  const Node* signingIn = Find("LoadingPopup/Popup");
  ASSERT_NE(signingIn, nullptr);
  // A group's alpha also dims what lies inside it, so the visible opacity is the product along the
  // path to the root. Zero anywhere on the way hides the popup, although its node still exists.
  float opacity = 1;
  for (const Node* at = signingIn; at; at = at->parent())
    if (const auto* group = at->Get<OpacityGroup>()) opacity *= group->alpha;
  EXPECT_EQ(opacity, 0);
}

TEST_F(LoginScreen, AGroupTypeIsSentAndSetsTheRidingMode) {
  StoreSignIn(*this);
  WaitToSee("GroupType");
  Step();
  EXPECT_TRUE(ApplicationManager::instance->controlBikeViaSensor);
  // The riding mode changes at once, before the next scene. The stored profile is checked only
  // after the scene is reached, when the choice has been sent.
  Get<GroupTypeSelectionUI>().SelectGroupType(GroupTypeSelectionUI::WITHOUT_SENSOR);
  EXPECT_FALSE(ApplicationManager::instance->controlBikeViaSensor);
  WaitForScene(SCENE::TamselCenter);
  EXPECT_EQ(HeldProfile()["tamselCycleGroupType"], 0);
}

using VersionCheck = AccountScreensTest;

TEST_F(VersionCheck, OfflineItCanBeTriedAgainOrLeftOut) {
  server().Inject({.kind = Kind::Outage});
  ExpectQuestion("VersionCheckNoInternet", "button2");
  // Counted after the first popup was answered with button2. Three further probes have to fail
  // before the question returns, so a single lost probe does not bring it up.
  const size_t probesBefore = server().Calls(HTTP::API_PING).size();
  WaitToSee("TwoButtonPopup/button1");
  EXPECT_THAT(server().Calls(HTTP::API_PING), SizeIs(probesBefore + 3));
  // The other button goes on to the sign-in form although the outage has not been lifted here.
  Tap("TwoButtonPopup/button1");
  ExpectMessage("CheckingForInternetConnection");
  ReachSignInForm(*this);
}

TEST_F(VersionCheck, AnOptionalUpdateCanBeDeclinedAndAForcedOneCannot) {
  server().Announce({.version = "9.0.0"});
  ExpectQuestion("Popup_UpdateRequiredDesc", "button2");
  ReachSignInForm(*this);
  EXPECT_EQ(server().Calls(HTTP::API_CHECKVERSION).at(0).target,
            "registration/applicationValidation?application=tamsel-bike&version=1.0.0");

  // An update is forced either by the flag in the answer or by a 404 to the request. In the second
  // pass the flag is false, so the status alone has to do it.
  for (const bool refusesRequest : {false, true}) {
    Restart();
    // The list of opened pages outlives a restart, so without this the second pass would count
    // those of the first.
    android.openedUrls.clear();
    server().Announce({.version = "9.0.0", .forced = !refusesRequest});
    // A refusal that says 404 names this version as no longer supported.
    if (refusesRequest) server().Inject({.kind = Kind::Refuse, .path = HTTP::API_CHECKVERSION, .status = 404});
    ExpectMessage("Popup_ForcedUpdateRequiredDesc");
    // The popup comes back after its OK, so the store page is opened twice and the sign-in form
    // stays out of reach.
    ExpectMessage("Popup_ForcedUpdateRequiredDesc");
    RunFor(3);
    EXPECT_THAT(android.openedUrls, ElementsAre(options.config.storePage, options.config.storePage));
    EXPECT_FALSE(Sees("LoginForm"));
  }
}

// The forced update's popup after a failure asks again, and a supported version goes on.
TEST_F(VersionCheck, AFailedCheckIsAskedAgainByTheOkOfItsPopup) {
  // None of these says that the version is too old, so the OK must repeat the check and not open
  // the store page.
  const Fault failures[] = {
      {.kind = Kind::Refuse, .path = HTTP::API_CHECKVERSION, .times = 2, .status = 503},
      {.kind = Kind::Stall, .path = HTTP::API_CHECKVERSION, .times = 1},
      {.kind = Kind::Outage, .path = HTTP::API_CHECKVERSION, .times = 1},
  };
  for (const Fault& failure : failures) {
    SCOPED_TRACE(static_cast<int>(failure.kind));
    Restart();
    const size_t asked = server().Calls(HTTP::API_CHECKVERSION).size();
    server().Inject(failure);
    for (int time = 0; time < failure.times; ++time) ExpectMessage("Popup_ForcedUpdateRequiredDesc");
    ReachSignInForm(*this);
    // The number of requests is the failed ones plus the one that succeeds: two refusals with 503
    // make three requests, the other two cases make two.
    EXPECT_THAT(server().Calls(HTTP::API_CHECKVERSION), SizeIs(asked + *failure.times + 1));
    EXPECT_THAT(android.openedUrls, IsEmpty());
  }
}

// A notice that comes while the update is asked for waits its turn, and the update keeps its way out.
TEST_F(VersionCheck, ADeviceNoticeMeanwhileLeavesTheForcedUpdateItsAction) {
  server().Announce({.version = "9.0.0", .forced = true});
  WaitToSee("OkPopup/button");
  ConnectionManager& band = *VudozIderConnectionManager::instance;
  // Raised while the update's popup is on screen. If it replaced that popup, the OK would lose its
  // action and the user would have no way to the update.
  band.ShowDisconnectedPrompt();
  EXPECT_TRUE(SeesText("Popup_ForcedUpdateRequiredDesc"));
  Tap("OkPopup/button");
  RunFor(1);
  EXPECT_THAT(android.openedUrls, ElementsAre(options.config.storePage));
  EXPECT_TRUE(SeesText(band.kind.disconnectedKey));
  // This OK belongs to the notice, and once it is gone the update has to be asked for again within
  // ten seconds.
  Tap("OkPopup/button");
  WaitFor("the update to be asked for again", [this] { return SeesText("Popup_ForcedUpdateRequiredDesc"); }, 10);
  EXPECT_TRUE(CanTap(WaitToSee("OkPopup/button")));
}

TEST_F(VersionCheck, OnlyTheFirstStartOfAnotherVersionSignsTheUserOut) {
  const char* key = CheckVersionUpgrade::VERSION_ON_OPEN_UPDATE_URL;
  StoreSignIn(*this);
  server().Announce({.version = "9.0.0"});
  // Going to the update stores the running version in the preferences. As long as the same version
  // starts again, the stored sign-in is kept, as the restart shows.
  ExpectQuestion("Popup_UpdateRequiredDesc", "button1");
  WaitForScene(SCENE::TamselCenter);
  Restart();
  WaitForScene(SCENE::TamselCenter);
  EXPECT_EQ(engine().preferences.GetString(key), "1.0.0");

  // Makes it look as if the update page had been opened by another version, so this start counts
  // as the first one after an update.
  engine().preferences.SetString(key, "0.9.0");
  Restart();
  ReachSignInForm(*this);
  // The key goes together with the token and the user's folder. If it stayed, the next start would
  // sign the user out once more.
  EXPECT_FALSE(Exists("LoginToken.zip") || Exists(account.email) || engine().preferences.GetString(key));
}

class ChinaUpdate : public AccountScreensTest {
 protected:
  static constexpr const char* PACKAGE_PATH = "download/";

  // The update is announced before the app is pointed at this server, so its first version check
  // there already finds it. The constructor returns with the update's popup on screen.
  ChinaUpdate() {
    china.Announce({.version = "9.0.0", .forced = true, .package = "the package"});
    UseAsChinaServer(*this, china);
    WaitToSee("OkPopup/button");
  }

  // Accepts the update and waits until a popup is back, which happens once the attempts of that
  // round have failed.
  void UpdateAndComeBack() {
    ExpectMessage("Popup_ForcedUpdateRequiredDesc");
    WaitToSee("OkPopup/button");
  }

  // Declared before the server because members are built in this order and the server takes its
  // path. On destruction the server goes first, while its folder still exists.
  TempFolder folder;
  standins::Server china{{.dataDir = folder.path(), .keepCalls = true}};
};

TEST_F(ChinaUpdate, ThePackageIsSavedAndOfferedUntilTheUserDeclines) {
  // The first download breaks off once, and no further popup is expected before the install
  // question, so the retry has to happen unasked.
  china.Inject({.kind = Kind::CutShort, .path = PACKAGE_PATH, .times = 1});
  ExpectMessage("Popup_ForcedUpdateRequiredDesc");
  ExpectQuestion("ReconfirmUpdateInstall", "button1");
  ExpectQuestion("ReconfirmUpdateInstall", "button2");
  WaitToSee("OkPopup/button");
  const Path package = dataFolder() / "data/TamselBike.apk";
  // The package is handed to the installer once after the download and once more for button1.
  // Declining with button2 adds no third entry and leads back to the update's popup.
  EXPECT_THAT(android.installedPackages, ElementsAre(package, package));
  EXPECT_EQ(*ReadFile(package), "the package");
  EXPECT_FALSE(china.Calls(PACKAGE_PATH).back().headers.contains("tamsel-api-key"));
}

TEST_F(ChinaUpdate, AfterFiveFailuresOfAnyKindTheUpdatePopupReturns) {
  // The download works but the installer does not, so the failure comes after the package was
  // saved. This leaves the complete file that the next rounds must not offer.
  android.installerWorks = false;
  UpdateAndComeBack();
  EXPECT_THAT(china.Calls(PACKAGE_PATH), SizeIs(5));

  // The earlier file is there, yet must not be offered in the place of one that failed.
  android.installerWorks = true;
  {
    const ScopedWriteFault fault([](auto) { return true; });
    UpdateAndComeBack();
  }
  // Without a times count the refusal holds for the whole round. Each of the three rounds makes
  // five requests, which gives the 15 below.
  china.Inject({.kind = Kind::Refuse, .path = PACKAGE_PATH});
  UpdateAndComeBack();
  EXPECT_THAT(china.Calls(PACKAGE_PATH), SizeIs(15));
  EXPECT_THAT(android.installedPackages, IsEmpty());

  // Without a connection the user is told so first, and the update's popup has to be there again
  // once that message is dismissed.
  china.Inject({.kind = Kind::Outage});
  UpdateAndComeBack();
  ExpectMessage("CheckInternet");
  EXPECT_TRUE(SeesText("Popup_ForcedUpdateRequiredDesc"));
}

}  // namespace
