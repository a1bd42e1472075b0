// tamsel-drive: runs the real app as a person would. docs/testing.md tells its verbs.
#include <climits>
#include <csignal>
#include <cstdlib>

#include "engine/core/assets.h"
#include "platform/strings.h"
#include "tests/drive/registry.h"

namespace {

constexpr std::string_view COMMON_USAGE = "[--seed N] [--data-dir DIR] [--config FILE] [--verbose]";

// Checks every common option before a verb runs, so a bad one ends the run before the app is
// started.
DriverOptions OptionsOf(const CommandLine& line) {
  DriverOptions options;
  options.seed = OrThrow(line.Number("--seed", 1, 0, INT_MAX));
  options.dataFolder = line.Text("--data-dir");
  options.config = OrThrow(Config::Load(ShippedAssetFolder(), line.Text("--config")));
  options.size = OrThrow(line.Size("--size", options.size));
  // The code is put in capitals first, so "de" works as well as "DE". Without the option it is EN.
  const std::optional<Language> language = LanguageFromCode(ToUpper(line.Text("--lang").value_or("EN")));
  if (!language) throw DriveError("--lang takes the code of a language, such as EN, DE or ZH_TW.");
  options.language = *language;
  return options;
}

void Run(std::span<char*> words) {
  const auto verb = Verb::All().find(words.empty() ? "" : words.front());
  if (verb == Verb::All().end()) {
    // A missing or unknown verb ends in an error whose text lists every registered verb with its
    // usage.
    std::string usage = fmt::format("usage: tamsel-drive VERB {}", COMMON_USAGE);
    for (const auto& [name, action] : Verb::All()) usage += fmt::format("\n  {} {}", name, action.usage);
    throw DriveError("{}", usage);
  }
  const VerbAction& action = verb->second;
  // The verb was found, so there is a first word to cut off.
  const CommandLine line =
      OrThrow(CommandLine::Parse(words.subspan(1), fmt::format("{} {}", action.usage, COMMON_USAGE)));
  Log::SetVerbose(line.Has("--verbose"));
  action.run(line, OptionsOf(line));
}

}  // namespace

int main(int argc, char** argv) {
  StopDrivingOnSignals();
  try {
    Run({argv + 1, argv + argc});
    return EXIT_SUCCESS;
  } catch (const DriveStopped& stopped) {
    // All that the run made is gone by now; the caller learns how it ended.
    std::signal(stopped.signal, SIG_DFL);
    // With the default handler back in place, the signal ends the process itself, and a calling
    // shell sees that instead of an exit code. The return below is reached only if the signal does
    // not end it.
    std::raise(stopped.signal);
    return EXIT_FAILURE;
  } catch (const std::exception& error) {
    // Pushes out what was printed so far, so that it comes before the error where both streams
    // share a terminal.
    std::fflush(stdout);
    fmt::print(stderr, "tamsel-drive: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
