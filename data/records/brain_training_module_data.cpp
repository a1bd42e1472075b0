#include "data/records/brain_training_module_data.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/store/local_data_system.h"
#include "data/store/server_answer.h"
#include "engine/core/time.h"
#include "foundation/net/http.h"
#include "foundation/util/system_helper.h"

namespace {

template <class Record>
using Records = std::vector<std::shared_ptr<Record>>;

bool IsToday(std::string_view utcText) {
  return SystemHelper::StringToDateTime(utcText).Date() == Time::LocalNow().Date();
}

// By the UTC calendar. Texts in the shared form sort as their times do.
bool IsRecent(const std::string& utcText) {
  const DateTime firstDay = Time::UtcNow().AddDays(1 - BrainTrainingModuleData::RECENT_DAYS).Date();
  return SystemHelper::StringToDateTime(utcText) != DateTime() && utcText >= SystemHelper::DateTimeToString(firstDay);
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

// The server's records, and those of `local` that it has yet to accept, oldest first.
template <class Record>
Records<Record> MergeHistory(const Records<Record>& fromServer, const Records<Record>& local) {
  Records<Record> merged = fromServer;
  for (const auto& record : local)
    if (record->IsWaitingForUpload() && !TakeTwin(*record, fromServer)) merged.push_back(record);
  std::ranges::sort(merged, {}, &Record::GetDateTimeCompleted);
  return merged;
}

// Records from before the recent days are not kept, but one that waits here may be among them, sent
// long ago. An element that cannot be read holds none of them.
template <class Record>
void TakeOlderTwins(const Records<Record>& local, const Json& element) {
  Records<Record> held;
  try {
    AppendFromServer(held, element);
  } catch (const RecordFormatError&) {
    return;
  }
  for (const auto& record : local)
    if (record->IsWaitingForUpload() && !IsRecent(record->GetDateTimeCompleted())) TakeTwin(*record, held);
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
  std::vector<GameRecordPtr> games;
  std::vector<RideRecordPtr> rides;
  auto element = newestFirst.begin();
  for (; element != newestFirst.end(); ++element) {
    const ServerAnswer task(*element);
    if (!IsRecent(task.Text("dateTimeCompleted").value_or(""))) break;
    if (task.RequiredBool("isPhysical"))
      AppendFromServer(rides, *element);
    else
      AppendFromServer(games, *element);
  }
  // Only what cannot fail comes after this.
  const bool oldGamesWait = WaitsFromBeforeTheRecentDays(recentBrainTrainingSessions);
  const bool oldRidesWait = WaitsFromBeforeTheRecentDays(recentCyclingSessions);
  for (; element != newestFirst.end() && (oldGamesWait || oldRidesWait); ++element) {
    const auto isPhysical = element->is_object() ? ServerAnswer(*element).Bool("isPhysical") : std::nullopt;
    if (isPhysical == true && oldRidesWait) TakeOlderTwins(recentCyclingSessions, *element);
    if (isPhysical == false && oldGamesWait) TakeOlderTwins(recentBrainTrainingSessions, *element);
  }

  totals = newTotals;
  if (!newestFirst.empty()) {
    recentBrainTrainingSessions = MergeHistory(games, recentBrainTrainingSessions);
    recentCyclingSessions = MergeHistory(rides, recentCyclingSessions);
  }
  // The history is whole, so what still waits here is not on the server. A record on its way has yet to be answered.
  for (const auto& record : GetSessionHistory())
    if (!record->SavingToServer && record->GetUploadStatus() == UploadStatus::Pending) record->ForgetUnansweredSend();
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
