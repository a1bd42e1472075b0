// The real data services and client against the stand-in server, with one account, and no screens.
#pragma once

#include "data/accounts/account_manager.h"
#include "data/accounts/login_manager.h"
#include "data/data_services.h"
#include "data/store/saved_data_syncer.h"
#include "tests/data/data_fixture.h"
#include "tests/standins/test_server.h"

using standins::Fault;

class OnlineTest : public ::testing::Test, public TestServer, public TestEngine, public SampleRecords {
 protected:
  OnlineTest() {
    // The server takes its time from the client's clock before each frame, so timeouts and stalls
    // on both sides run on one time line.
    beforeFrame = [this] {
      Settle();
      server->AdvanceTo(clock.Monotonic());
    };
    root.AddChild("HTTP").Add<HTTP>(*transport, Connection());
    AddDataServices(root, {.archivePassword = PASSWORD});
    LoginManager::instance->e_OnLoginSuccessful.Add(listener, [this] { ++signIns; });
    LoginManager::instance->e_OnLoginFailed.Add(listener,
                                                [this](const std::string& text) { failures.push_back(text); });
    server->AddAccount(EMAIL, PASSWORD);
    RunFor(HTTP::pingServerCooldown + 0.1);
  }

  void SignIn(const char* email = EMAIL) {
    // Compares with the count before the call, so a second sign-in within one test also waits for
    // its own success.
    const int before = signIns;
    LoginManager::instance->Login(email, PASSWORD);
    ASSERT_TRUE(RunUntil([&] { return signIns > before; }));
  }

  // Both let the last probe's outcome grow stale.
  void Break(Fault fault) {
    server->Inject(std::move(fault));
    RunFor(HTTP::pingServerCooldown + 0.1);
  }
  void Mend() {
    server->ClearFaults();
    RunFor(HTTP::pingServerCooldown + 0.1);
  }

  void Run(Routine routine) {
    const RoutineHandle run = SavedDataSyncer::instance->StartRoutine(std::move(routine));
    // The handle turns false once the routine has ended. A failed ASSERT leaves only this helper;
    // the test itself goes on.
    ASSERT_TRUE(RunUntil([&] { return !run; }, /*limitSeconds=*/600));
  }
  void Sync(std::shared_ptr<BrainTrainingModuleData> module) {
    Run(SavedDataSyncer::instance->SyncModuleData(std::move(module), true));
  }

  standins::Holdings Held(const char* email = EMAIL) const { return server->HoldingsOf(email).value(); }

  int signIns = 0;
  std::vector<std::string> failures;
};
