// A whole training session by taps: signing in, pairing, and riding from game to game.
#pragma once

#include "tests/drive/account_steps.h"

struct SessionSetup {
  // With 0 it stops in the hub.
  int tasks = 0;
  // Without one a new account is signed up.
  std::optional<TestAccount> account;
  // Told what has been done, a line at a time.
  std::function<void(const std::string&)> report;
  // The app's own server keeps every upload, repeats too, as a server may that takes each for a new record.
  bool keepRepeats = false;
  // Met from the first ride on, and again by a sign-in after a restart; then, once a late store would have come, the
  // server is mended and a last restart's sign-in must leave each record held once.
  std::vector<standins::Fault> faults;
};

// Fails when it is stuck, when the app reports a problem, or when the server does not hold each record once.
void RunSession(Driver& driver, const SessionSetup& setup);
