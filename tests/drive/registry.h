// What `tamsel-drive` can do. A file adds to it by defining constants of these types:
//
//   const TourStop SETTINGS("settings", [](Driver& driver) { ...; driver.SettledShot("languages"); });
//   const BenchScene HUB("hub", [](Driver& driver) { ...; driver.Measure([&] { driver.RunFor(10); }); });
#pragma once

#include <map>

#include "app/command_line.h"
#include "tests/drive/driver.h"

// Keeps everything of one kind by name, in the order of the names.
template <class Kind, class Value>
struct Registered {
  Registered(const std::string& name, Value value) {
    if (!All().emplace(name, std::move(value)).second) Panic(name + " is registered twice.");
  }

  static std::map<std::string, Value>& All() {
    static std::map<std::string, Value> all;
    return all;
  }
};

// Each is given a new app with an empty data folder, one frame after its start.
using TourStop = Registered<struct TourKind, std::function<void(Driver&)>>;
using BenchScene = Registered<struct BenchKind, std::function<void(Driver&)>>;

struct VerbAction {
  // Its own options, as `CommandLine::Parse` reads them. `--lang` and `--size`, when listed, are read for it.
  std::string usage;
  // Fails by throwing a `DriveError`.
  std::function<void(const CommandLine&, const DriverOptions&)> run;
};
using Verb = Registered<struct VerbKind, VerbAction>;
