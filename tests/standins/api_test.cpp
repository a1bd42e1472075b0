#include "standins/server/api.h"

#include <gtest/gtest.h>

#include "standins/server/secrets.h"
#include "tests/support/temp_folder.h"

namespace {

using standins::Call;
using standins::PasswordWork;

constexpr const char* KEY = "key";
constexpr const char* EMAIL = "ann@clinic.example";

// The server hashes and checks passwords before it takes the lock that every call holds while it is answered, so that
// a crowd of sign-ins holds up no one. These drive the two halves apart, as two threads may.
class StandInApi : public testing::Test {
 protected:
  Call SignIn(const std::string& password) const {
    return {.method = "POST",
            .path = "api/login",
            .headers = {{"tamsel-api-key", KEY}},
            .parameters = {{"emailAddress", EMAIL}, {"password", password}}};
  }
  PasswordWork WorkFor(const Call& call) {
    return api.DoPasswordWork(call, [&](const std::string& email) {
      const auto account = store.FindByEmail(email);
      return account ? std::optional(account->passwordHash) : std::nullopt;
    });
  }
  int Status(const Call& call, const PasswordWork& work) { return api.Answer(call, work).status; }

  TempFolder folder;
  standins::Store store{folder.path() / "server.sqlite"};
  standins::Outbox outbox{folder.path() / "outbox"};
  standins::Api api{store, outbox, KEY, standins::PasswordCost::CheapForTests};
};

TEST_F(StandInApi, ChecksAPasswordOnlyBeforeTheLock) {
  const Call signUp{.method = "POST",
                    .path = "registration",
                    .body = R"({"emailAddress":"ann@clinic.example","name":"Ann","password":"first"})"};
  EXPECT_EQ(Status(signUp, {}), 500) << "the answer itself never hashes";
  ASSERT_EQ(Status(signUp, WorkFor(signUp)), 200);

  EXPECT_EQ(Status(SignIn("first"), {}), 401);
  EXPECT_EQ(Status(SignIn("first"), WorkFor(SignIn("first"))), 200);
  EXPECT_EQ(Status(SignIn("wrong"), WorkFor(SignIn("wrong"))), 401);

  // The password changes between the check and the answer: the old one no longer signs in.
  const PasswordWork checkedEarlier = WorkFor(SignIn("first"));
  store.SetPassword(store.FindByEmail(EMAIL)->id,
                    standins::HashPassword("second", standins::PasswordCost::CheapForTests));
  EXPECT_EQ(Status(SignIn("first"), checkedEarlier), 401);
}

TEST_F(StandInApi, HashesNothingForACallerWithoutTheKey) {
  store.AddAccount(EMAIL, standins::HashPassword("first", standins::PasswordCost::CheapForTests), {});
  Call signIn = SignIn("first");
  signIn.headers.clear();
  const Call reset{.method = "POST", .path = "registration/resetPassword", .parameters = {{"emailAddress", EMAIL}}};
  EXPECT_TRUE(WorkFor(signIn).matchedHash.empty());
  EXPECT_TRUE(WorkFor(reset).newHash.empty());
}

}  // namespace
