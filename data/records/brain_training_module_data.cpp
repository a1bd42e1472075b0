#include "data/records/brain_training_module_data.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "data/store/local_data_system.h"
#include "data/store/server_answer.h"
#include "engine/core/time.h"
#include "foundation/net/http.h"
#include "foundation/util/system_helper.h"
#include "platform/log.h"

namespace {

template <class Record>
using Records = std::vector<std::shared_ptr<Record>>;

bool IsToday(std::string_view utcText) {
  return SystemHelper::StringToDateTime(utcText).Date() == Time::LocalNow().Date();
}

// By the UTC calendar.
bool IsRecent(const DateTime& utc) {
  return utc.Date() >= Time::UtcNow().AddDays(1 - BrainTrainingModuleData::RECENT_DAYS).Date();
}

bool IsRecent(std::string_view utcText) {
  const auto moment = SystemHelper::ReadIsoDateTime(utcText);
  return moment && IsRecent(*moment);
}

// Built on first use and added to from then on, and built again once the local date has moved on.
template <class Record>
Records<Record>& TodayList(std::optional<Records<Record>>& today, DateTime& builtFor, const Records<Record>& recent) {
  const DateTime date = Time::LocalNow().Date();
  if (!today || builtFor != date) {
    today.emplace();
    builtFor = date;
    for (const auto& record : recent)
      if (IsToday(record->GetDateTimeCompleted())) today->push_back(record);
  }
  return *today;
}

template <class Record>
void AppendFromServer(Records<Record>& records, const Json& element) {
  records.emplace_back(std::make_shared<Record>())->ReadServerAnswer(element, {});
}

template <class Record>
void AppendFromServer(std::shared_ptr<Record>& record, const Json& element) {
  auto read = std::make_shared<Record>();
  read->ReadServerAnswer(element, {});
  record = std::move(read);
}

// True when the server holds the record: it did arrive, and only the answer was lost.
template <class Record>
bool TakeTwin(Record& record, const Records<Record>& fromServer) {
  const auto twin =
      std::ranges::find_if(fromServer, [&record](const auto& held) { return held->IsSameResult(record); });
  if (twin == fromServer.end()) return false;
  record.SetSessionID((*twin)->GetSessionID());
  record.SetUploadStatus(SavedData::UploadStatus::Uploaded);
  return true;
}

// The moments of the history's entries that could not be read. A record of one of them may be that entry.
using LeftOut = std::vector<DateTime>;

bool IsLeftOut(std::string_view utcText, const LeftOut& leftOut) {
  const auto moment = SystemHelper::ReadIsoDateTime(utcText);
  return moment && std::ranges::find(leftOut, *moment) != leftOut.end();
}

// A game or a ride from the history.
struct HistoryEntry {
  DateTime completed;  // UTC
  GameRecordPtr game;
  RideRecordPtr ride;
};

// The one place where an entry of the history is read: whole, or not at all. An entry that cannot be read is left out
// and logged, by its place in the list and the reason, never by its values (they may be health data), and the others
// are used; `leftOut` gains its moment, where that much can be read. Whatever a parser refuses (RecordFormatError: a
// value missing, of the wrong type or beyond what its field can hold) makes the entry unreadable. An entry completed
// at a moment that is not `wanted` is passed over unread.
std::optional<HistoryEntry> ReadHistoryEntry(const Json& element, size_t index,
                                             const std::function<bool(const DateTime&)>& wanted, LeftOut& leftOut) {
  const auto leaveOut = [index](std::string_view reason) {
    Log::Warning("The history's entry {} is left out: {}", index + 1, reason);
    return std::nullopt;
  };
  if (!element.is_object()) return leaveOut("it is no object");
  const ServerAnswer answer(element);
  const auto completed = SystemHelper::ReadIsoDateTime(answer.Text("dateTimeCompleted").value_or(""));
  if (!completed) return leaveOut("\"dateTimeCompleted\" is missing or unreadable");
  if (!wanted(*completed)) return std::nullopt;
  try {
    HistoryEntry entry{.completed = *completed};
    if (answer.RequiredBool("isPhysical"))
      AppendFromServer(entry.ride, element);
    else
      AppendFromServer(entry.game, element);
    return entry;
  } catch (const RecordFormatError& unreadable) {
    leftOut.push_back(*completed);
    return leaveOut(unreadable.what());
  }
}

// The server's records, and those of `local` that it has yet to accept, oldest first. A record of this device whose
// entry could not be read stays as this device has it.
template <class Record>
Records<Record> MergeHistory(const Records<Record>& fromServer, const Records<Record>& local, const LeftOut& leftOut) {
  Records<Record> merged = fromServer;
  const auto isHeld = [&fromServer](const auto& record) {
    return std::ranges::any_of(fromServer, [&record](const auto& held) { return held->IsSameResult(*record); });
  };
  for (const auto& record : local) {
    const bool keep = record->IsWaitingForUpload()
                          ? !TakeTwin(*record, fromServer)
                          : IsLeftOut(record->GetDateTimeCompleted(), leftOut) && !isHeld(record);
    if (keep) merged.push_back(record);
  }
  std::ranges::sort(merged, {}, &Record::GetDateTimeCompleted);
  return merged;
}

template <class Record>
void TakeOlderTwins(const Records<Record>& local, const Records<Record>& older) {
  for (const auto& record : local)
    if (record->IsWaitingForUpload() && !IsRecent(record->GetDateTimeCompleted())) TakeTwin(*record, older);
}

template <class Record>
bool WaitsFromBeforeTheRecentDays(const Records<Record>& local) {
  return std::ranges::any_of(local, [](const auto& record) {
    return record->IsWaitingForUpload() && !IsRecent(record->GetDateTimeCompleted());
  });
}

template <class Record>
void AddUnsent(Records<Record>& records, const Records<Record>& older) {
  for (const auto& record : older) {
    const auto isTwin = [&record](const auto& held) { return held->IsSameResult(*record); };
    if (record->IsWaitingForUpload() && std::ranges::none_of(records, isTwin)) records.push_back(record);
  }
  std::ranges::sort(records, {}, &Record::GetDateTimeCompleted);
}

ProgressPtr FindProgress(const std::vector<ProgressPtr>& progresses, std::string_view locationID) {
  const auto found = std::ranges::find(progresses, locationID, &TamselCycleActivityProgress::GetLocationID);
  return found == progresses.end() ? nullptr : *found;
}

const Json* FindElement(const Json& elements, std::string_view locationID) {
  for (const Json& element : elements)
    if (ServerAnswer(element).Text("gameId") == locationID) return &element;
  return nullptr;
}

}  // namespace

std::shared_ptr<BrainTrainingModuleData> BrainTrainingModuleData::FromLocal() {
  auto module = std::make_shared<BrainTrainingModuleData>();
  module->SetActivityProgresses();
  module->LoadFromLocal();
  return module;
}

void BrainTrainingModuleData::RescueSetAsideFiles() {
  LocalDataSystem& store = *LocalDataSystem::instance;
  for (const std::string& file : LocalDataSystem::SetAsideFiles(GetSavedDataType(), IsUserSpecific())) {
    BrainTrainingModuleData older;
    older.SetActivityProgresses();
    if (!store.Read(older, file)) continue;
    TakeUnsentFrom(older);
    if (store.Save(*this, IsUserSpecific())) SystemHelper::DeleteFile(file);
  }
}

void BrainTrainingModuleData::TakeUnsentFrom(const BrainTrainingModuleData& older) {
  AddUnsent(recentBrainTrainingSessions, older.recentBrainTrainingSessions);
  AddUnsent(recentCyclingSessions, older.recentCyclingSessions);
  for (const auto& progress : activityProgresses) {
    const auto earlier = older.GetActivityProgress(progress->GetLocationID());
    if (!earlier) continue;
    progress->TakeBestOf(*earlier);
    if (earlier->IsWaitingForUpload()) progress->SetUploadStatus(UploadStatus::Pending);
  }
}

void BrainTrainingModuleData::HoldUnseenProgresses() {
  for (const auto& progress : activityProgresses) progress->awaitsServerCopy = progress->GetDateTimeSynced().empty();
}

bool BrainTrainingModuleData::IsHoldingPendingProgress() const {
  return std::ranges::any_of(activityProgresses, [](const ProgressPtr& progress) {
    return progress->awaitsServerCopy && progress->IsWaitingForUpload();
  });
}

StoredFields BrainTrainingModuleData::GetStoredFields() {
  return SavedData::GetStoredFields() + StoredFields{
                                            {"sessionHistory", sessionHistory},
                                            {"activityProgresses", activityProgresses},
                                            {"recentCyclingSessions", recentCyclingSessions},
                                            {"recentBrainTrainingSessions", recentBrainTrainingSessions},
                                            {"schedule", schedule},
                                            {"scheduleID", scheduleID},
                                            {"schedule_IsCompleted", schedule_IsCompleted},
                                            {"schedule_IsDisabled", schedule_IsDisabled},
                                            {"totalGameDurationInSeconds", totals.gameDurationInSeconds},
                                            {"totalGamesPlayed", totals.gamesPlayed},
                                            {"totalCyclingDurationInSeconds", totals.cyclingDurationInSeconds},
                                            {"totalDistanceTravelled", totals.distanceTravelled},
                                            {"overallAverageCadence", totals.averageCadence},
                                            {"totalCyclingCompleted", totals.cyclingCompleted},
                                            {"totalCadence", totals.cadenceSum},
                                        };
}

void BrainTrainingModuleData::ReadLocalJson(const Json& json) {
  const auto prepared = activityProgresses;
  SavedData::ReadLocalJson(json);
  // A file from before the sum was kept gives the best sum that its mean allows. A mean or a sum that no rides can give
  // came from a server that said so: the mean goes back within what a body gives, and the sum is made again from it.
  const int mostCadence = static_cast<int>(CADENCE.most);
  totals.averageCadence = std::clamp(totals.averageCadence, 0, mostCadence);
  if (!json.contains("totalCadence") || totals.cadenceSum < 0 ||
      totals.cadenceSum > SumOf(mostCadence, totals.cyclingCompleted))
    totals.cadenceSum = SumOf(totals.averageCadence, totals.cyclingCompleted);
  // The prepared objects stay, and with them their listeners.
  const auto loaded = std::exchange(activityProgresses, prepared);
  for (const auto& progress : prepared)
    if (const auto source = FindProgress(loaded, progress->GetLocationID()))
      progress->ReadLocalJson(Json::parse(source->ConvertToJSON()));
}

std::string BrainTrainingModuleData::GetQueryEndpoint(std::string_view param) const {
  if (param == PROGRESS_PARAM) return std::string(HTTP::API_TAMSELCYCLEACTIVITYPROGRESS);
  return std::string(HTTP::API_QUERYTASK_TAMSELCYCLE) +
         HTTP::SetAdditionalAPIHeader(
             {{"max", "0"}, {"sort", "dateTimeCompleted"}, {"order", "desc"}, {"offset", "0"}, {"allData", "true"}});
}

void BrainTrainingModuleData::ReadServerAnswer(const Json& json, std::string_view param) {
  if (param == PROGRESS_PARAM)
    ReadProgresses(json);
  else
    ReadHistory(json);
}

void BrainTrainingModuleData::ReadHistory(const Json& json) {
  const ServerAnswer answer(json);
  const double serverCadence = answer.Number("averageCadence", CADENCE).value_or(0);
  const Totals newTotals{
      .gameDurationInSeconds = answer.RequiredWholePart("totalGameDurationInSeconds", AMOUNT),
      .gamesPlayed = answer.RequiredWholePart("totalGamesPlayed", AMOUNT),
      .cyclingDurationInSeconds = answer.RequiredWholePart("totalCyclingDurationInSeconds", AMOUNT),
      .distanceTravelled = answer.RequiredWholePart("totalDistanceTravelledInMeter", AMOUNT),
      .averageCadence = static_cast<int>(std::lrint(serverCadence)),
      .cyclingCompleted = totals.cyclingCompleted,
      .cadenceSum = SumOf(serverCadence, totals.cyclingCompleted),
  };
  const Json& newestFirst = answer.RequiredArray("data");
  // Only what cannot fail comes after this.
  const bool oldGamesWait = WaitsFromBeforeTheRecentDays(recentBrainTrainingSessions);
  const bool oldRidesWait = WaitsFromBeforeTheRecentDays(recentCyclingSessions);
  // Records from before the recent days are not kept, but one that waits here may be among them, sent long ago.
  const auto wanted = [&](const DateTime& completed) { return IsRecent(completed) || oldGamesWait || oldRidesWait; };
  std::vector<GameRecordPtr> games, olderGames;
  std::vector<RideRecordPtr> rides, olderRides;
  LeftOut leftOut;
  // Whatever their order: a database may sort an entry without a date first, or the server not at all.
  for (size_t index = 0; index < newestFirst.size(); ++index) {
    const auto entry = ReadHistoryEntry(newestFirst[index], index, wanted, leftOut);
    if (!entry) continue;
    const bool recent = IsRecent(entry->completed);
    if (entry->game) (recent ? games : olderGames).push_back(entry->game);
    if (entry->ride) (recent ? rides : olderRides).push_back(entry->ride);
  }
  TakeOlderTwins(recentBrainTrainingSessions, olderGames);
  TakeOlderTwins(recentCyclingSessions, olderRides);

  totals = newTotals;
  if (!newestFirst.empty()) {
    recentBrainTrainingSessions = MergeHistory(games, recentBrainTrainingSessions, leftOut);
    recentCyclingSessions = MergeHistory(rides, recentCyclingSessions, leftOut);
  }
  // The history was read whole, so what still waits here is not on the server, unless this read cannot tell: an entry
  // of the record's moment could not be read, or the read began so soon after the record's send that a late store of
  // it may yet come. A record on its way has yet to be answered.
  for (const auto& record : GetSessionHistory()) {
    const bool covered = SystemHelper::ReadIsoDateTime(record->GetDateTimeCompleted()) &&
                         !IsLeftOut(record->GetDateTimeCompleted(), leftOut);
    if (!record->SavingToServer && record->GetUploadStatus() == UploadStatus::Pending && covered &&
        record->CanBeShownMissingBy(loadBegan))
      record->ForgetUnansweredSend();
  }
  SetUploadStatus(UploadStatus::Uploaded);
}

void BrainTrainingModuleData::ReadProgresses(const Json& json) {
  stored::Expect(json.is_array(), "a list");
  // Every element that counts is read once on its own, so that a bad one changes no progress.
  std::vector<ProgressPtr> fromServer;
  for (const Json& element : json) {
    const std::string locationID = ServerAnswer(element).Text("gameId").value_or("");
    if (activityProgresses.empty() || GetActivityProgress(locationID)) AppendFromServer(fromServer, element);
  }
  if (activityProgresses.empty()) {
    activityProgresses = std::move(fromServer);
    return;
  }
  for (const auto& progress : activityProgresses) {
    const bool wasHeld = std::exchange(progress->awaitsServerCopy, false);
    const Json* element = FindElement(json, progress->GetLocationID());
    if (!element) continue;
    if (!progress->IsWaitingForUpload())
      progress->ReadServerAnswer(*element, {});
    else if (wasHeld)
      progress->TakeBestOf(*FindProgress(fromServer, progress->GetLocationID()));
  }
}

std::vector<std::shared_ptr<SessionRecord>> BrainTrainingModuleData::GetSessionHistory() const {
  Records<SessionRecord> history(recentBrainTrainingSessions.begin(), recentBrainTrainingSessions.end());
  history.insert(history.end(), recentCyclingSessions.begin(), recentCyclingSessions.end());
  return history;
}

std::vector<std::shared_ptr<SavedData>> BrainTrainingModuleData::GetActivityProgresses() const {
  return {activityProgresses.begin(), activityProgresses.end()};
}

void BrainTrainingModuleData::SetActivityProgresses() {
  activityProgresses.clear();
  for (const std::string_view name : GAME_LOCATION_NAMES) {
    auto progress = std::make_shared<TamselCycleActivityProgress>(std::string(name));
    progress->e_OnSaveToServerSuccessful.Add(*this, &SavedData::SaveToLocal);
    activityProgresses.push_back(std::move(progress));
  }
}

ProgressPtr BrainTrainingModuleData::GetActivityProgress(std::string_view locationID) const {
  return FindProgress(activityProgresses, locationID);
}

void BrainTrainingModuleData::AddBrainTrainingSessionToHistory(GameRecordPtr record) {
  TodayList(todayBrainTrainingSessions, todayGamesDate, recentBrainTrainingSessions).push_back(record);
  recentBrainTrainingSessions.push_back(std::move(record));
  NoteNewResult();
}

void BrainTrainingModuleData::AddCyclingSessionToHistory(RideRecordPtr record) {
  TodayList(todayCyclingSessions, todayRidesDate, recentCyclingSessions).push_back(record);
  recentCyclingSessions.push_back(std::move(record));
  NoteNewResult();
}

std::vector<GameRecordPtr> BrainTrainingModuleData::GetTodayBrainTrainingSessionRecords() {
  return TodayList(todayBrainTrainingSessions, todayGamesDate, recentBrainTrainingSessions);
}

std::vector<RideRecordPtr> BrainTrainingModuleData::GetTodayCyclingSessionRecords() {
  return TodayList(todayCyclingSessions, todayRidesDate, recentCyclingSessions);
}

void BrainTrainingModuleData::AddTo(int& total, int more) {
  total = SystemHelper::ClampToInt(std::int64_t{total} + more);
}

void BrainTrainingModuleData::SetOverallAverageCadence(int cadence) {
  AddTo(totals.cadenceSum, std::clamp(cadence, static_cast<int>(CADENCE.least), static_cast<int>(CADENCE.most)));
  // Halves go to the even number, as for the server's mean and today's.
  totals.averageCadence = static_cast<int>(std::lrint(totals.cadenceSum / (totals.cyclingCompleted + 1.0)));
}

int BrainTrainingModuleData::SumOf(double mean, int rides) {
  return SystemHelper::ClampToInt(std::llrint(std::clamp(mean * rides, -9e18, 9e18)));
}
