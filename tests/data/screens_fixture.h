// The whole app under the driver, for the tests of the account screens.
#pragma once

#include <gmock/gmock.h>

#include "engine/widgets/input_field.h"
#include "tests/drive/account_steps.h"

using standins::Fault;

class AccountScreensTest : public ::testing::Test, public Driver {
 protected:
  void TearDown() override { EXPECT_THAT(problems, testing::IsEmpty()); }

  // Waits for a message, checks its text and answers it.
  void ExpectMessage(std::string_view textOrKey) {
    WaitToSee("OkPopup/button", /*limitSeconds=*/120);
    EXPECT_TRUE(SeesText(textOrKey)) << textOrKey << " is not in " << DescribeScreen();
    DismissPopups();
  }

  void ExpectQuestion(std::string_view textOrKey, std::string_view answer) {
    WaitToSee("TwoButtonPopup/button1");
    EXPECT_TRUE(SeesText(textOrKey)) << textOrKey << " is not in " << DescribeScreen();
    Tap("TwoButtonPopup/" + std::string(answer));
  }

  // Both let the last probe's outcome grow stale.
  void Break(Fault fault = {}) {
    server().Inject(std::move(fault));
    RunFor(HTTP::pingServerCooldown + 0.1);
  }
  void Mend() {
    server().ClearFaults();
    RunFor(HTTP::pingServerCooldown + 0.1);
  }

  std::string Typed(std::string_view path) { return WaitToSee(path).Get<InputField>()->Text(); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(dataFolder() / name); }
  Json HeldProfile() const { return server().HoldingsOf(account.email).value().profile; }

  TestAccount account;
};
