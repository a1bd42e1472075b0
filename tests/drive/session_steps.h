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
};

// Fails when it is stuck, when the app reports a problem, or when the server does not hold each record once.
void RunSession(Driver& driver, const SessionSetup& setup);
