// The title screen with its forms, and the version check.
#include "engine/widgets/button.h"
#include "foundation/popups/popup_manager.h"
#include "tests/drive/account_steps.h"
#include "tests/drive/registry.h"

namespace {

using standins::Fault;

// Works only for popups with the "OkPopup" button. It leaves none open, so the caller can go on
// tapping the form beneath.
void ShootPopup(Driver& driver, std::string_view name) {
  driver.WaitToSee("OkPopup/button");
  driver.SettledShot(name);
  driver.DismissPopups();
}

// The first sign-in is refused because the account does not exist yet; the same submission
// succeeds near the end, after SignUp has made it. In between come the password reset, accepted
// and then refused, and a sign-up that is turned down.
const TourStop LOGIN("login", [](Driver& driver) {
  driver.SettledShot("checking");
  ReachSignInForm(driver);
  driver.SettledShot("form");
  SubmitSignIn(driver);
  ShootPopup(driver, "refused");
  driver.Tap("Version");
  ShootPopup(driver, "version");

  driver.Tap("ForgotPassword");
  driver.Fill("PasswordReset/Email", TestAccount().email);
  driver.SettledShot("reset");
  driver.Tap("SendPassword");
  ShootPopup(driver, "reset_sent");
  driver.Tap("ForgotPassword");
  driver.Fill("PasswordReset/Email", TestAccount().email);
  // Refuses a single request to the reset path, so the server answers normally again for the
  // sign-up that follows.
  driver.server().Inject({.kind = Fault::Kind::Refuse, .path = HTTP::API_RESETPASSWORD, .times = 1});
  driver.Tap("SendPassword");
  ShootPopup(driver, "reset_not_sent");
  driver.Tap("PasswordReset/Button_Cancel");

  driver.Tap("LoginForm/CreateAccount");
  driver.SettledShot("sign_up");
  driver.Tap("SignUp/BirthYear");
  driver.SettledShot("sign_up_years");
  // Last year's entry makes the applicant less than two years old whatever the clock says, so the
  // form is turned down for age.
  driver.Tap("List/" + std::to_string(Time::LocalNow().year - 1));
  const TestAccount account;
  driver.Fill("SignUp/EmailHint", account.email);
  driver.Fill("SignUp/NameHint", account.name);
  driver.Fill("SignUp/Password", account.password);
  driver.Fill("SignUp/ConfirmPassword", account.password);
  for (const char* list : {"Gender", "BirthMonth"}) {
    driver.Tap(std::string("SignUp/") + list);
    // Any gender and month will do, so the first button in the open list is taken.
    driver.Tap(driver.WaitToSee("List").GetInChildren<Button>()->node());
  }
  driver.Tap("SignUp/HaveReadTerms");
  driver.Tap("SignUp/CreateAccount");
  ShootPopup(driver, "sign_up_too_young");
  driver.Tap("SignUp/Button_Cancel");
  SignUp(driver);
  SubmitSignIn(driver);
  driver.RunFor(1);
  driver.Shot("signing_in");
  driver.WaitToSee("GroupType");
  driver.SettledShot("greeting");
});

// Reaching the form and focusing the field stay outside the measurement, which covers the typing
// alone, at five letters a second.
const BenchScene TITLE("login", [](Driver& driver) {
  ReachSignInForm(driver);
  driver.Tap("LoginForm/Email");
  driver.Measure([&] {
    // Binding the loop to a data member keeps the temporary account alive until the loop ends.
    for (const char letter : TestAccount().email) {
      driver.Type(std::string(1, letter));
      driver.RunFor(0.2);
    }
  });
});

// The sign-in is stored before the outage begins, so the app has an account to open without the
// server.
const TourStop OFFLINE("login_offline", [](Driver& driver) {
  StoreSignIn(driver);
  driver.server().Inject({.kind = Fault::Kind::Outage});
  driver.WaitToSee("TwoButtonPopup/button1");
  driver.SettledShot("version");
  driver.Tap("TwoButtonPopup/button1");
  ShootPopup(driver, "signed_in");
});

const TourStop UPDATE("update", [](Driver& driver) {
  driver.server().Announce({.version = "9.0.0"});
  driver.WaitToSee("TwoButtonPopup/button1");
  driver.SettledShot("optional");

  TempFolder folder;
  // The folder is declared before the server that uses it, so it is destroyed after it.
  standins::Server china({.dataDir = folder.path()});
  china.Announce({.version = "9.0.0", .forced = true, .package = "package"});
  UseAsChinaServer(driver, china);
  ShootPopup(driver, "forced");
  Node& progress = driver.WaitToSee("Download");
  driver.WaitToSee("TwoButtonPopup/button1");
  driver.SettledShot("install_again");
  // On a stepped clock a download is over within a frame.
  PopupManager::instance->HidePopUps();
  // The download display is shown again through the node found earlier, since it is no longer up
  // by itself at this point. This needs the node to be still there, merely inactive.
  progress.SetActive(true);
  driver.SettledShot("downloading");
});

}  // namespace
