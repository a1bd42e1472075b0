/*
 * Takes the app from its sign-in form to a hub or a panel by tapping, filling and waiting on nodes
 * named by path. SignUp and SignIn go through the forms as a user would, while StoreSignIn puts
 * the account straight into the app's own server and saves a token locally, so that BeSignedIn has
 * only to wait for the hub. The steps return no verdict: a wait that runs out or a node that can't
 * be tapped throws from the Driver.
 */
#include "tests/drive/account_steps.h"

#include "data/records/login_token.h"
#include "engine/widgets/button.h"

void ReachSignInForm(Driver& driver) {
  // Seeing the button is not enough. CanTap also refuses it while something covers it or its
  // control is not interactable.
  driver.WaitFor("the sign-in form", [&] {
    Node* button = driver.Find("LoginForm/SignIn");
    return button && Driver::CanTap(*button);
  });
}

void SignUp(Driver& driver, const TestAccount& account) {
  driver.Tap("LoginForm/CreateAccount");
  driver.Fill("SignUp/EmailHint", account.email);
  driver.Fill("SignUp/NameHint", account.name);
  driver.Fill("SignUp/Password", account.password);
  driver.Fill("SignUp/ConfirmPassword", account.password);
  // The first of each list, in any language, and so the oldest year.
  for (const char* list : {"Gender", "BirthMonth", "BirthYear"}) {
    driver.Tap(std::string("SignUp/") + list);
    driver.Tap(driver.WaitToSee("List").GetInChildren<Button>()->node());
  }
  driver.Tap("SignUp/HaveReadTerms");
  driver.Tap("SignUp/CreateAccount");
  driver.WaitFor("the account to be created", [&] { return driver.SeesText("CheckEmailForVerification"); });
  // ReachSignInForm waits for a button that nothing covers, so a popup left open over it would
  // hold that wait up.
  driver.DismissPopups();
  ReachSignInForm(driver);
}

void SubmitSignIn(Driver& driver, const TestAccount& account) {
  driver.Fill("LoginForm/Email", account.email);
  driver.Fill("LoginForm/Password", account.password);
  driver.Tap("LoginForm/SignIn");
}

void SignIn(Driver& driver, const TestAccount& account) {
  SubmitSignIn(driver, account);
  driver.WaitForScene(SCENE::TamselCenter, TIME_TO_SIGN_IN);
  // Looked at once, without a wait: when no choice is on show as the hub's scene is ready, the
  // sign-in is over.
  if (!driver.Sees("AvatarChoice/Avatar1")) return;
  driver.Tap("AvatarChoice/Avatar1");
  driver.Tap("AvatarChoice/ConfirmAvatar");
  driver.WaitFor("the avatar to be saved", [&] { return !driver.Sees("WaitBlocker/Blocker"); });
}

void EnterDemo(Driver& driver) {
  driver.Tap("LoginForm/TryDemo");
  driver.WaitForScene(SCENE::DemoCenter);
}

void OpenProfile(Driver& driver) {
  driver.Tap("Hub_Profile");
  driver.WaitToSee("Profile/NameRow");
}

void UseAsChinaServer(Driver& driver, const standins::Server& server) {
  // Restart runs this before it launches the app again, and the driver keeps the changed options,
  // so later restarts use this server too.
  driver.Restart([&server](DriverOptions& options) {
    options.config.urlType = HTTP::UrlType::ChineseProduction;
    options.config.urlChina = server.Url();
    options.config.apiKey = server.ApiKey();
    options.config.caFile = server.CaFile();
  });
}

std::string StoreSignIn(Driver& driver, const TestAccount& account) {
  const std::string token = driver.server().AddAccount(account.email, account.password, account.name);
  HTTP::instance->POST(HTTP::API_UPDATEUSERINFO, R"({"tamselCycleCharacterAvatar":1,"dob":"031952","isMale":false})",
                       HTTP::GetAPIHeader(token), {}, HTTP::Callback{});
  // Step lets the transport go idle before its frame, so the update is dealt with before the token
  // is stored.
  driver.Step();
  LoginToken(0, account.email, token).SaveToLocal();
  return token;
}

void BeSignedIn(Driver& driver, const TestAccount& account) {
  StoreSignIn(driver, account);
  driver.WaitForScene(SCENE::TamselCenter);
}
