// The verb `session`: signs in, pairs both devices, and rides to and plays that many destinations.
#include "engine/core/random.h"
#include "tests/drive/registry.h"
#include "tests/drive/session_steps.h"

namespace {

constexpr int MOST_TASKS = 1000;

using standins::Fault;

// The faults that leave an upload's fate unknown, by name: the upload and the history each answer 5xx after doing the
// work; the upload is stored 31 to 90 s after it was sent, once the client has given up at 30 s; the upload is cut
// before the server stores it; the upload is stored and its answer lost, and so is the history's.
std::vector<Fault> UploadFaults(std::string_view name, Random& random) {
  constexpr int SERVER_ERRORS[] = {500, 502, 503, 504};
  const char* history = HTTP::API_QUERYTASK_TAMSELCYCLE;
  if (name == "server-error")
    return {{.kind = Fault::Kind::FailAfterWork, .path = "api/common/upload", .status = random.Pick(SERVER_ERRORS)},
            {.kind = Fault::Kind::Refuse, .path = history, .status = random.Pick(SERVER_ERRORS)}};
  if (name == "late-store")
    return {{.kind = Fault::Kind::LateWork, .path = "api/common/upload", .delay = random.Between(31, 90)}};
  if (name == "cut") return {{.kind = Fault::Kind::Outage, .path = "api/common/upload"}};
  if (name == "lost-answer")
    return {{.kind = Fault::Kind::LoseAnswer, .path = "api/common/upload"},
            {.kind = Fault::Kind::LoseAnswer, .path = history}};
  throw DriveError("--upload-fault is one of server-error, late-store, cut and lost-answer.");
}

void RunSessionVerb(const CommandLine& line, const DriverOptions& options) {
  if (line.Has("--email") != line.Has("--password")) throw DriveError("--email and --password go together.");
  SessionSetup setup{.tasks = OrThrow(line.Number("--tasks", 0, 0, MOST_TASKS)),
                     .report = [](const std::string& done) { fmt::print("{}\n", done); },
                     .keepRepeats = line.Has("--keep-repeats")};
  if (line.Has("--email")) setup.account = {*line.Text("--email"), *line.Text("--password")};
  Random random(options.seed);
  if (const auto fault = line.Text("--upload-fault")) setup.faults = UploadFaults(*fault, random);
  Driver driver(options);
  RunSession(driver, setup);
}

const Verb SESSION("session",
                   {"--tasks N [--email E --password P] [--keep-repeats] [--upload-fault NAME]", RunSessionVerb});

}  // namespace
