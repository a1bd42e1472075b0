/*
 * Prints a line to stderr when it is a problem or the terminal is verbose, and hands it to the
 * calling thread's sink if one is set. The verbose flag is shared by all threads, while each
 * thread has a sink of its own.
 */
#include "platform/log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<bool> verboseTerminal = false;
thread_local Log::Sink threadSink;

}  // namespace

void Log::Write(Level level, std::string_view message, bool isProblem) {
  // Not `fmt::print`, which throws when the terminal is a file on a full disk.
  if (isProblem || verboseTerminal) std::fputs(fmt::format("[{}] {}\n", NameOf(level), message).c_str(), stderr);
  if (threadSink) threadSink(level, message, isProblem);
}

std::string_view Log::NameOf(Level level) {
  constexpr std::array NAMES{"Log", "Warning", "Error", "Assert", "Exception"};
  // The names stand in the order of the enum; `at` throws for a level that has none.
  return NAMES.at(static_cast<size_t>(level));
}

void Log::SetVerbose(bool verbose) { verboseTerminal = verbose; }

void Log::SetSink(Sink sink) { threadSink = std::move(sink); }

void Panic(std::string_view message) {
  Log::Write(Log::Level::Assert, message, true);
  std::abort();
}
