// The verb `tour`: visits every stop, writes a picture of each screen and reports what is wrong with it.
#include <set>

#include "platform/strings.h"
#include "tests/drive/display.h"
#include "tests/drive/registry.h"
#include "tests/drive/screen_faults.h"

namespace {

// Runs the stops one after another and keeps the counts for the whole tour. A failure in one stop
// is reported and counted, and the tour goes on to the next.
class Tour {
 public:
  Tour(Path folder, DriverOptions options) : folder(std::move(folder)), options(std::move(options)) {}

  void Visit(const std::string& stop, const std::function<void(Driver&)>& walk) {
    DriverOptions ownOptions = options;
    // With a data folder given, each stop gets a subfolder of its own, so nothing that one stores
    // is found by another.
    if (options.dataFolder) ownOptions.dataFolder = *options.dataFolder / stop;
    Driver driver(ownOptions);
    // Added before the walk starts, so that every shot it takes becomes a picture named after stop
    // and shot, such as "login_form".
    driver.e_OnShot.Add(driver, [&](std::string_view shot) { Capture(driver, fmt::format("{}_{}", stop, shot)); });
    try {
      walk(driver);
    } catch (const DriveError& error) {
      Report(stop, error.what());
      // Pictures the screen on which the walk came to a halt.
      Capture(driver, stop + "_stuck");
    }
    // Read after the walk, so a stop that provokes problems on purpose can clear them before it
    // returns.
    for (const std::string& problem : driver.problems) Report(stop, problem);
  }

  int pictures = 0, faults = 0;

 private:
  void Capture(const Driver& driver, const std::string& name) {
    // A second picture of one name would hide the first.
    if (!written.insert(name).second) Report(name, "this picture was already written by this tour");
    for (const std::string& fault : FindScreenFaults(driver)) Report(name, fault);
    if (const Status written = display.Capture().WritePng(folder / (name + ".png")); !written)
      Report(name, written.error());
    ++pictures;
  }

  void Report(const std::string& where, const std::string& fault) {
    fmt::print(stderr, "{}: {}\n", where, fault);
    ++faults;
  }

  Path folder;
  DriverOptions options;
  std::set<std::string> written;
  // Declared after `options`, because members are initialized in that order and this one reads the
  // size from it.
  Display display{options.size};
};

void RunTour(const CommandLine& line, const DriverOptions& options) {
  const std::optional<std::string> folder = line.Text("--out");
  if (!folder) throw DriveError("tour needs --out DIR.");
  if (const Status made = MakeFolders(*folder); !made) throw DriveError("{}", made.error());

  Tour tour(*folder, options);
  // Matches any part of a name, so "login" visits both "login" and "login_offline".
  for (const auto& [name, walk] : TourStop::All())
    if (Contains(name, line.Text("--only").value_or(""))) tour.Visit(name, walk);
  fmt::print("{} pictures in {}\n", tour.pictures, *folder);
  // Faults are told first. A tour without pictures gets the last message only if nothing was
  // reported either.
  if (tour.faults > 0) throw DriveError("The tour found {} faults.", tour.faults);
  if (tour.pictures == 0) throw DriveError("No stop has that name.");
}

const Verb TOUR("tour", {"--out DIR [--lang CODE] [--size WxH] [--only TEXT]", RunTour});

}  // namespace
