// The ways into the app, for tour stops, tests and verbs.
#pragma once

#include "tests/drive/driver.h"

// From a sent sign-in to the hub: a sync that meets a slow server takes its time.
inline constexpr double TIME_TO_SIGN_IN = 180;

struct TestAccount {
  std::string email = "mei@example.com";
  std::string password = "kopi and toast";
  std::string name = "Mei Ling";
};

// Waits out the version check. With no stored sign-in the form then shows.
void ReachSignInForm(Driver& driver);
// Fills the sign-up panel in, and ends at the sign-in form.
void SignUp(Driver& driver, const TestAccount& account = {});
// Fills the form in and sends it, whatever comes of it.
void SubmitSignIn(Driver& driver, const TestAccount& account = {});
// Through the form to the hub, choosing an avatar if the app asks for one.
void SignIn(Driver& driver, const TestAccount& account = {});
// Through the demo button to the demo's hub.
void EnterDemo(Driver& driver);

// From the hub.
void OpenProfile(Driver& driver);

// Restarts the app as one built for China, with that server as its own.
void UseAsChinaServer(Driver& driver, const standins::Server& server);

// The quick way, with the app's own server: gives it the account, with an avatar, and the app a stored sign-in, as if
// the user had been here before. Call it before the sign-in form shows. Gives the access token.
std::string StoreSignIn(Driver& driver, const TestAccount& account = {});
// The same, and lets the automatic sign-in run to the hub.
void BeSignedIn(Driver& driver, const TestAccount& account = {});
