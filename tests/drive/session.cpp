// The verb `session`: signs in, pairs both devices, and rides to and plays that many destinations.
#include "tests/drive/registry.h"
#include "tests/drive/session_steps.h"

namespace {

constexpr int MOST_TASKS = 1000;

void RunSessionVerb(const CommandLine& line, const DriverOptions& options) {
  if (line.Has("--email") != line.Has("--password")) throw DriveError("--email and --password go together.");
  SessionSetup setup{.tasks = OrThrow(line.Number("--tasks", 0, 0, MOST_TASKS)),
                     .report = [](const std::string& done) { fmt::print("{}\n", done); }};
  if (line.Has("--email")) setup.account = {*line.Text("--email"), *line.Text("--password")};
  Driver driver(options);
  RunSession(driver, setup);
}

const Verb SESSION("session", {"--tasks N [--email E --password P]", RunSessionVerb});

}  // namespace
