/*
 * Turns the app's request bodies into checked JSON and composes the history and version answers. A
 * body has its capitalised booleans put right, is parsed, and is then tested against a table of
 * members; a failure on the way leaves as a thrown Refusal with status 400.
 */
#include "standins/server/bodies.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <tuple>

#include "platform/strings.h"

namespace standins {
namespace {

// Only the first letter changes, so `text` keeps the length of `body` and one index serves both.
// Strings are left alone: {"True": True} becomes {"True": true}.
std::string WithJsonBooleans(std::string_view body) {
  std::string text(body);
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Inside a string a backslash skips the character after it, so an escaped quote does not end
    // the string.
    if (text[i] == '"')
      inString = !inString;
    else if (inString)
      i += text[i] == '\\';
    else if (body.substr(i).starts_with("True"))
      text[i] = 't';
    else if (body.substr(i).starts_with("False"))
      text[i] = 'f';
  }
  return text;
}

Refusal BadMember(const Member& member) { return {400, fmt::format("{} is missing or of the wrong type", member.key)}; }

double NumberIn(const Json& task, const char* key) {
  const auto found = task.find(key);
  return found != task.end() && found->is_number() ? found->get<double>() : 0;
}

// Clamped before the cast, since converting a double beyond the range of int is undefined.
// Fractions are cut off: 59.9 gives 59.
int Whole(double total) { return static_cast<int>(std::clamp<double>(total, 0, std::numeric_limits<int>::max())); }

}  // namespace

Json ReadObject(std::string_view body, std::span<const Member> required) {
  Json object = ParseJson(WithJsonBooleans(body)).value_or(Json());
  if (!object.is_object()) throw Refusal{400, "The body is not a JSON object"};
  for (const Member& member : required)
    if (!object.contains(member.key) || !(object[member.key].*member.hasType)()) throw BadMember(member);
  return object;
}

Json Pick(const Json& object, std::span<const Member> members) {
  Json picked = Json::object();
  for (const Member& member : members) {
    if (!object.contains(member.key)) continue;
    if (!(object[member.key].*member.hasType)()) throw BadMember(member);
    picked[member.key] = object[member.key];
  }
  return picked;
}

Json History(std::vector<Json> tasks) {
  std::ranges::sort(tasks, {}, [](const Json& task) { return std::tie(task["dateTimeCompleted"], task["id"]); });
  int games = 0, rides = 0;
  double gameSeconds = 0, rideSeconds = 0, metres = 0, cadenceSum = 0;
  for (Json& task : tasks) {
    if (task["isPhysical"] == true) {
      ++rides;
      rideSeconds += NumberIn(task, "timeTakenInSeconds");
      metres += NumberIn(task, "distanceTravelledInMeters");
      cadenceSum += NumberIn(task, "averageCadence");
      // Rides count from the oldest, whether numbered or not: stored numbers 0, 7, 0 come out as
      // 1, 7, 3.
      if (NumberIn(task, "cyclingNo") == 0) task["cyclingNo"] = rides;  // the app leaves the numbering to us
    } else {
      ++games;
      gameSeconds += NumberIn(task, "timeTakenInSeconds");
    }
  }
  std::ranges::reverse(tasks);
  // A ride without a cadence still counts in the average: 80 and none give 40.
  return {{"totalGameDurationInSeconds", Whole(gameSeconds)},
          {"totalCyclingDurationInSeconds", Whole(rideSeconds)},
          {"totalDistanceTravelledInMeter", Whole(metres)},
          {"averageCadence", rides > 0 ? cadenceSum / rides : 0.0},
          {"totalGamesPlayed", games},
          {"data", std::move(tasks)}};
}

std::string VersionAnswer(bool supported, const std::string& latestVersion, const std::string& packageUrl) {
  const std::string text =
      DumpJson({{"status", supported ? 200 : 404},
                {"versionToUpdate", {{"applicationVersion", latestVersion}, {"apkUrl", packageUrl}}}});
  // The app takes a "200" anywhere in the text for acceptance, so one that happens to stand in the
  // port or the version is spelt with an escaped digit.
  return supported ? text : ReplaceAll(text, "200", R"(2\u00300)");
}

}  // namespace standins
