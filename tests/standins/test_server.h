// A stand-in server in a folder of its own, with a transport that trusts it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/http_transport.h"
#include "standins/server/server.h"

struct TestServer {
  struct Folder {
    Folder() {
      std::string pattern = std::filesystem::temp_directory_path() / "tamsel-server-XXXXXX";
      path = mkdtemp(pattern.data());
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
  };

  TestServer() {
    Start();
    transport = MakeCurlTransport(server->CaFile());
  }

  // Stops the running server first; what it stored stays.
  void Start(int port = 0) {
    server.emplace(standins::ServerOptions{
        .dataDir = folder.path, .port = port, .passwordCost = standins::PasswordCost::CheapForTests, .keepCalls = true});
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

  Folder folder;
  std::optional<standins::Server> server;
  std::unique_ptr<HttpTransport> transport;
};
