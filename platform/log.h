// The app's log. Lines go to the sink of the thread that writes them; the terminal shows only problems unless verbose.
// No password, token or API key is ever passed to it.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

class Log {
 public:
  enum class Level { Log, Warning, Error, Assert, Exception };
  using Sink = std::function<void(Level, std::string_view, bool isProblem)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Log, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  // An error-level diagnostic, which the terminal keeps quiet about.
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
  }
  // An error that whoever runs the app should see: a file that cannot be saved, a broken asset.
  template <class... Args>
  static void Problem(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...), true);
  }

  static void Write(Level level, std::string_view message, bool isProblem = false);
  static std::string_view NameOf(Level level);
  static void SetVerbose(bool verbose);
  // Receives the lines written by the calling thread. An empty sink removes it.
  static void SetSink(Sink sink);
};

// Ends the process over a broken invariant: a mistake in the code, never in its input.
[[noreturn]] void Panic(std::string_view message);
