// tamsel-server: the stand-in server as a program of its own, for several apps to share.
#include <fmt/format.h>

#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <span>
#include <stdexcept>

#include "standins/server/https_listener.h"
#include "standins/server/server.h"

namespace {

constexpr const char* USAGE =
    "usage: tamsel-server --data-dir DIR [--port N] [--print-config]\n"
    "  --data-dir DIR  where accounts, records, the certificate and the outbox are kept\n"
    "  --port N        the loopback port; without it, a free one\n"
    "  --print-config  print the app configuration for this folder and port, and quit\n";
// Kept apart from EXIT_FAILURE, so that a script can tell a wrong command line from a failed
// server.
constexpr int EXIT_USAGE = 2;

struct Arguments {
  standins::ServerOptions options;
  bool printConfig = false;
  bool help = false;
};

// The 16-bit type checks the range: 70000 does not fit, and "80x" is refused because parsing stops
// before the end. An empty text and a sign are refused too; 0 passes and means a free port.
int ParsePort(std::string_view text) {
  std::uint16_t port = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
  if (error != std::errc() || end != text.end()) throw std::invalid_argument("--port takes a number from 0 to 65535");
  return port;
}

// The first word is the program's name and is skipped. Help returns at once, before the checks for
// required options. Of an option given twice, the last value counts.
Arguments Parse(std::span<char*> words) {
  Arguments arguments;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string word = words[i];
    // Moves the loop's own index on, so that the value is not read as an option next: after
    // "--port 8443" the loop goes on behind 8443. Even a word that starts with dashes is taken.
    const auto value = [&] {
      if (++i == words.size()) throw std::invalid_argument(word + " needs a value");
      return words[i];
    };
    if (word == "--data-dir")
      arguments.options.dataDir = value();
    else if (word == "--port")
      arguments.options.port = ParsePort(value());
    else if (word == "--print-config")
      arguments.printConfig = true;
    else if (word == "--help")
      return {.options = {}, .help = true};
    else
      throw std::invalid_argument("unknown option " + word);
  }
  if (arguments.options.dataDir.empty()) throw std::invalid_argument("--data-dir is required");
  // A free port is known only once a server listens, so 0 would print a useless address.
  if (arguments.printConfig && arguments.options.port == 0) throw std::invalid_argument("--print-config needs --port");
  return arguments;
}

void PrintConfig(const standins::ServerOptions& options) {
  // Makes the certificate and key when the folder has none, so that the output fits a server
  // started on it later.
  const auto identity = standins::LoadOrMakeIdentity(options.dataDir);
  const Json config = {{"urlType", "Development"},
                       {"urlDevelopment", standins::LoopbackUrl(options.port)},
                       {"apiKey", identity.apiKey},
                       {"caFile", identity.certificateFile.string()}};
  fmt::print("{}\n", DumpJson(config, 2));
}

void ServeUntilInterrupted(const standins::ServerOptions& options) {
  // Blocked before any thread starts, so that the signals come to this one.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  const standins::Server server(options);
  fmt::print("Listening on {}\nCertificate: {}\n", server.Url(), server.CaFile().string());
  // Into a pipe the output is buffered, and the wait below would hold the address back from its
  // reader.
  std::fflush(stdout);
  int received = 0;
  // A signal that came during the start is still pending and ends the wait at once. Returning then
  // destroys the server, which does its late work.
  sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Arguments arguments = Parse({argv, static_cast<std::size_t>(argc)});
    if (arguments.help)
      fmt::print("{}", USAGE);
    else if (arguments.printConfig)
      PrintConfig(arguments.options);
    else
      ServeUntilInterrupted(arguments.options);
    return EXIT_SUCCESS;
  } catch (const std::invalid_argument& mistake) {
    fmt::print(stderr, "tamsel-server: {}\n{}", mistake.what(), USAGE);
    return EXIT_USAGE;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "tamsel-server: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
