// The verb `play`: one game at one place and level. The last line printed is the body of its record's upload.
#include "tests/drive/game_steps.h"
#include "training/session/level_table.h"
#include "training/session/session_manager.h"

namespace {

Skill SkillOf(const std::string& name) {
  if (name == "perfect") return Skill::Perfect;
  if (name == "wrong") return Skill::Wrong;
  if (name == "inattentive") return Skill::Inattentive;
  throw DriveError("--player takes perfect, wrong or inattentive.");
}

GameSetup SetupOf(const CommandLine& line) {
  // A missing --location is looked up as an empty name, so it goes through the same check as a
  // misspelt one.
  const std::optional<LocationID> location = LocationFromName(line.Text("--location").value_or(""));
  if (!location || *location < LocationID::A1SR)
    throw DriveError("--location takes the name of a game's place, from A1SR to F3WW.");
  // Comes after the location check because CategoryOf needs a location that is there.
  if (line.Has("--needle") && CategoryOf(*location) != Category::Sustained_Attention)
    throw DriveError("--needle goes with C1BE, C2BE or C3BE.");
  return {*location, OrThrow(line.Number("--level", 1, 1, MAX_LEVEL)), line.Has("--needle")};
}

void RunPlay(const CommandLine& line, const DriverOptions& options) {
  // The options are read before the Driver is built, so a bad --level or --player fails first.
  const GameSetup setup = SetupOf(line);
  const Skill skill = SkillOf(line.Text("--player").value_or("perfect"));
  Driver driver(options);
  OpenGame(driver, setup);
  PlayToResults(driver, skill);
  // A problem that the app reported fails the run even when the game reached its results. The text
  // goes in through "{}", so braces in it are not read as a format.
  if (!driver.problems.empty()) throw DriveError("{}", driver.problems.front());
  const BrainTrainingActivity& game = TheGame();
  fmt::print("{} at level {}: {} with a score of {}\n", LocationName(setup.location), game.levelPlayed,
             game.IsPassed() ? "passed" : "not passed", game.gameScore);
  // The newest upload call is the one printed, so PlayToResults must have led to at least one.
  fmt::print("{}\n", driver.server().Calls(HTTP::API_UPLOADTASK_TAMSELCYCLE).back().body);
}

const Verb PLAY("play", {"--location A1SR --level N [--player perfect|wrong|inattentive] [--needle]", RunPlay});

}  // namespace
