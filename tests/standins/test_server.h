// A stand-in server in a folder of its own, with a transport that trusts it.
#pragma once

#include <optional>

#include "foundation/net/http.h"
#include "standins/server/server.h"
#include "tests/support/temp_folder.h"

struct TestServer {
  TestServer() {
    Start();
    transport = MakeCurlTransport(server->CaFile());
  }

  // Stops the running server first; what it stored stays.
  void Start(int port = 0) {
    server.emplace(standins::ServerOptions{.dataDir = folder.path(),
                                           .port = port,
                                           .passwordCost = standins::PasswordCost::CheapForTests,
                                           .keepCalls = true});
  }

  // What an `HTTP` component needs to reach this server.
  HTTP::Config Connection() const {
    return {.url_development = server->Url(), .apiKey = server->ApiKey(), .buildVersionText = "\n1,1_0_0,7"};
  }

  // Returns once every request is answered or stalled.
  void Settle() {
    transport->WaitUntilIdle([this] { return server ? server->StalledCalls() : 0; });
  }

  HttpResponse Fetch(HttpRequest request) {
    const auto transfer = transport->Send(std::move(request));
    transport->WaitUntilIdle({});
    return transfer->response.value();
  }

  TempFolder folder;
  std::optional<standins::Server> server;
  std::unique_ptr<HttpTransport> transport;
};
