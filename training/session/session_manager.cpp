/*
 * Runs the signed-in user's training: it loads their module data, plans destinations, sets levels,
 * answers the hub's questions and packs EEG recordings. A sign-in starts the load, which replaces
 * the module data and raises an event once the sync is over. Queries go through Data(), which
 * falls back to an empty module, so they work before sign-in and in the demo. The plan is a
 * growing list of pointers into a fixed pool of tasks, with a cursor that moves on as tasks are
 * completed. Starting a session also notes the recordings already there, which later shows whether
 * there is something new to pack.
 */
#include "training/session/session_manager.h"

#include <algorithm>

#include "data/accounts/login_manager.h"
#include "data/screens/storage_notices.h"
#include "data/store/local_data_system.h"
#include "data/store/saved_data_syncer.h"
#include "data/store/sign_in_service.h"
#include "devices/recording/eeg_recorder.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/startup/application_manager.h"
#include "foundation/text/text_manager.h"
#include "foundation/util/system_helper.h"
#include "training/session/eeg_archive.h"
#include "training/session/level_table.h"
#include "training/session/plan.h"

namespace {

constexpr Seconds SUCCESS_POPUP_TIME = 2;

bool IsDemo() { return ApplicationManager::instance && ApplicationManager::instance->isDemo; }

// Without a scene loader the popup is allowed; only the riding scene holds it back.
bool CanShowUploadPopup() {
  return PopupManager::instance &&
         !(SceneLoader::instance && SceneLoader::instance->CurrentActiveScene == SCENE::TamselLand);
}

}  // namespace

// The pool is filled in order of location value, because GetTask uses that value as the index. The
// plan points into the pool, so adding tasks later could leave those pointers dangling.
SessionManager::SessionManager() : noData(std::make_unique<BrainTrainingModuleData>()) {
  for (int value = 0; value < GAME_LOCATION_COUNT; ++value) taskPool.emplace_back(LocationID{value});
}

// The first manager created becomes the instance. A later one returns here and neither tidies
// archives nor listens for sign-ins.
void SessionManager::OnCreate() {
  if (instance) return;
  instance = this;
  // What a packing, or the removal of an archive, left when the app was ended in the middle of it.
  TidyArchives(Path(LocalDataSystem::GetEEGArchivePath("_")).parent_path());
  if (LoginManager::instance) LoginManager::instance->e_OnLoginSuccessful.Add(*this, &SessionManager::LoadModuleData);
}

// Whoever comes after the sign-in screen, a person or the demo, starts a session clock of their own.
void SessionManager::Start() {
  if (instance == this && SceneLoader::instance)
    SceneLoader::instance->e_OnLevelLoaded.Add(*this, [this] {
      if (SceneLoader::instance->CurrentActiveScene == SCENE::Login) TimeElapsed = 0;
    });
}

void SessionManager::LoadModuleData() { RestartRoutine(loading, LoadRoutine()); }

// The clock and the recordings snapshot are cleared before the first wait, so nothing of the
// previous user's carries over. The local file is read before the sync, and without a syncer the
// routine still reaches the closing event.
Routine SessionManager::LoadRoutine() {
  Log::Info("Load Module Data");
  SettingUp = true;
  TimeElapsed = 0;
  recordingsAtStart.reset();
  moduleData = std::make_shared<BrainTrainingModuleData>();
  moduleData->SetActivityProgresses();
  moduleData->LoadFromLocal();
  // What the server sends is written back to the local file.
  moduleData->e_OnLoadFromServerSuccessful.AddUnique(*this, &SessionManager::SaveModuleDataLocally);
  if (SavedDataSyncer::instance) co_await SavedDataSyncer::instance->SyncModuleData(moduleData, true);
  SettingUp = false;
  e_OnFinishLoadingModuleData.Raise();
}

// The demo gets the empty module even while a user's data is still held.
BrainTrainingModuleData& SessionManager::Data() const { return moduleData && !IsDemo() ? *moduleData : *noData; }

// Saves the user's module itself and not Data(), so the empty one is not written in its place.
void SessionManager::SaveModuleDataLocally() {
  if (moduleData) moduleData->SaveToLocal();
}

ProgressPtr SessionManager::GetActivityProgress(std::string_view locationID) const {
  return Data().GetActivityProgress(locationID);
}

// The list must be emptied before planning, or SetupTaskList would append to the old plan and
// steer away from its last place. The finished count is taken now as the baseline for this
// session.
void SessionManager::StartNewSession() {
  tempdata = {};
  userTaskList.clear();
  finishedAtStart = GetNumSessionsFinished();
  recordingsAtStart = IsDemo() ? std::nullopt : std::optional(ListFiles(EEGRecorder::GetSavePath()));
  SetupTaskList();
}

// Appends six places and leaves the cursor alone. The last planned task, if there is one, keeps
// the new batch from opening with the same game or set.
void SessionManager::SetupTaskList() {
  const auto previous = userTaskList.empty() ? std::nullopt : std::optional(userTaskList.back()->locationID);
  for (const LocationID place : PlanDestinations(previous, Random::Shared())) {
    Task& task = GetTask(place);
    task.Level = IsDemo() ? 1 : GetHighestLevel(task.cognitiveCategory);
    userTaskList.push_back(&task);
    tempdata.CurrentTaskList.push_back(place);
  }
}

// Replaces the entry after the cursor, first extending a plan that ends there. With six tasks and
// the cursor at 5, next is 6, so six more are drawn and the first of them is replaced. An index
// outside the pool throws in GetTask before the plan is touched.
void SessionManager::SetNextDestination(int index) {
  Task& task = GetTask(LocationID{index});
  task.Level = GetHighestLevel(task.cognitiveCategory);
  const int next = tempdata.currentTaskIdx + 1;
  if (next >= GetTaskListCount()) SetupTaskList();
  userTaskList[next] = &task;
}

// Moving from index 5 to 6 in a plan of six draws the next batch, so a current task exists again
// at once.
void SessionManager::CompleteCurrentTask() {
  Log::Error("Task complete");
  if (++tempdata.currentTaskIdx >= GetTaskListCount()) SetupTaskList();
}

Task* SessionManager::GetCurrentTask() const {
  return tempdata.currentTaskIdx < GetTaskListCount() ? userTaskList[tempdata.currentTaskIdx] : nullptr;
}

bool SessionManager::IsCurrentTaskLocation(LocationID location) const {
  const Task* task = GetCurrentTask();
  return task && task->locationID == location;
}

std::vector<Task*> SessionManager::GetTasksOfCategory(Category category) {
  std::vector<Task*> tasks;
  for (Task& task : taskPool)
    if (task.cognitiveCategory == category) tasks.push_back(&task);
  return tasks;
}

std::string SessionManager::GetLocationNameViaID(LocationID locationID) { return Localized(PlaceNameKey(locationID)); }

std::string SessionManager::GetLocationNameViaIDString(std::string_view locationID) {
  const LocationID place = LocationFromName(locationID).value_or(LocationID::NONE);
  return place == LocationID::NONE ? std::string(locationID) : GetLocationNameViaID(place);
}

// The first pass finds the highest unlocked level, and the second writes it back to the places
// that have progress. Places at 3 and 5 both end at 5, and 5 is returned. The limit applies to the
// returned level and not to the stored one. Sustained attention leaves early, with its progress
// untouched.
int SessionManager::GetHighestLevel(Category gameType) {
  if (gameType == Category::Sustained_Attention) return 1;
  std::vector<ProgressPtr> progresses;
  int highest = 1;
  for (Task* task : GetTasksOfCategory(gameType)) {
    const ProgressPtr progress = GetActivityProgress(LocationName(task->locationID));
    if (!progress) continue;
    task->Level = ClampLevel(progress->GetMaxUnlockedLevel());
    highest = std::max(highest, progress->GetMaxUnlockedLevel());
    progresses.push_back(progress);
  }
  for (const ProgressPtr& progress : progresses) progress->SetMaxUnlockedLevel(highest);
  return ClampLevel(highest);
}

// Only level 1 scores are read, since this game is played at no other level.
int SessionManager::GetCHighestSustainedAttention() const {
  int longest = 0;
  for (int set = 0; set < LOCATION_SET_COUNT; ++set)
    if (const ProgressPtr progress = GetActivityProgress(LocationName(LocationOf(set, Category::Sustained_Attention))))
      longest = std::max(longest, progress->GetHighestScore(1));
  return longest;
}

std::vector<GameRecordPtr> SessionManager::GetRecentBrainTrainingSessions() const {
  return Data().GetRecentBrainTrainingSessionRecords();
}

std::vector<RideRecordPtr> SessionManager::GetRecentPhysicalTrainingSessions() const {
  return Data().GetRecentCyclingSessionRecords();
}

std::vector<GameRecordPtr> SessionManager::GetBrainTrainingSessionsToday() const {
  return Data().GetTodayBrainTrainingSessionRecords();
}

std::vector<RideRecordPtr> SessionManager::GetPhysicalTrainingSessionsToday() const {
  return Data().GetTodayCyclingSessionRecords();
}

std::vector<Category> SessionManager::GetCategoriesPlayedToday() const {
  const std::vector<GameRecordPtr> games = GetBrainTrainingSessionsToday();
  if (games.empty()) Log::Error("New Sesh");
  return CategoriesPlayed(games);
}

std::vector<Category> SessionManager::GetCategoriesPassedToday() const {
  const std::vector<GameRecordPtr> games = GetBrainTrainingSessionsToday();
  if (games.empty()) Log::Error("New Sesh");
  return CategoriesPassed(games);
}

// The series are a snapshot: later rides show up in them only after another call.
void SessionManager::CalculateDailyCyclingAverages() {
  daily = RidesByDay(GetRecentPhysicalTrainingSessions(), Time::LocalNow(), BrainTrainingModuleData::RECENT_DAYS);
}

std::vector<SessionPtr> SessionManager::GetSessions() const {
  return GroupIntoSessions(GetRecentBrainTrainingSessions(), GetRecentPhysicalTrainingSessions());
}

// Counts back from the end: of three sessions, offset 0 gives the third and 2 the first, while 3
// or a negative offset gives null.
SessionPtr SessionManager::GetLatestSession(int offset) const {
  const std::vector<SessionPtr> sessions = GetSessions();
  return offset >= 0 && offset < std::ssize(sessions) ? sessions.rbegin()[offset] : nullptr;
}

// Tells whether a file is there now that the snapshot lacks; deleted files do not count. The
// comparison needs both lists sorted in the same order.
bool SessionManager::HasNewRecordings() const {
  return recordingsAtStart && !std::ranges::includes(*recordingsAtStart, ListFiles(EEGRecorder::GetSavePath()));
}

void SessionManager::CreateEEGZipFile(std::function<void(Status)> done) {
  RestartRoutine(packing, PackInTheBackground(std::move(done)));
}

// The archive is written beside its place and moved there once whole, so that a failure keeps the earlier one.
Routine SessionManager::PackInTheBackground(std::function<void(Status)> done) {
  const Path folder = EEGRecorder::GetSavePath();
  const Path archive = LocalDataSystem::GetEEGArchivePath(SignedInEmail());
  const Path packed = UnfinishedArchivePath(archive);
  auto leftOut = std::make_shared<std::vector<std::string>>();
  // An earlier packing may still be writing in the archive folder, so the tidying and the new
  // packing wait for it.
  co_await Until([this] { return !packer || packer->IsDone(); });
  TidyArchives(archive.parent_path(), archive);
  // The task owns copies of the paths and shares the list of reasons, so it does not depend on
  // this routine's frame. The list is read only after the task is done.
  packer = std::make_shared<BackgroundTask>([=] { return PackRecordings(folder, packed, *leftOut); });
  const std::shared_ptr<BackgroundTask> task = packer;
  co_await Until([task] { return task->IsDone(); });
  for (const std::string& reason : *leftOut) Log::Problem("A recording was left out of the archive: {}", reason);
  Status outcome = task->Outcome();
  // A packing that succeeds without leaving a file keeps the earlier archive and still reports
  // success.
  if (outcome && FileExists(packed)) {
    // An earlier archive is freed beside the main loop, which its size could hold up.
    const Path earlier = EarlierArchivePath(archive);
    std::error_code error;
    // A failed rename usually means that there was no earlier archive. The error code keeps it
    // from throwing.
    std::filesystem::rename(archive, earlier, error);
    const bool hadOne = !error;
    outcome = MoveIntoPlace(packed, archive);
    // If the new archive cannot be moved in, the earlier one goes back to its place.
    if (hadOne && !outcome) std::filesystem::rename(earlier, archive, error);
    if (hadOne && outcome) earlierArchiveRemoval = RemoveLargeFile(earlier);
  }
  if (!outcome) SystemHelper::DeleteFile(packed);
  // After a failure the snapshot stays, so HasNewRecordings can still ask for another packing.
  if (outcome) recordingsAtStart.reset();
  if (done) done(outcome);
}

void SessionManager::ShowResultUploadSuccessPopup() {
  if (!CanShowUploadPopup()) return;
  PopupManager::instance->Show_ButtonlessPopup({.body = "ResultsUploadSuccessful", .displayTime = SUCCESS_POPUP_TIME});
}

// The result is safe on this device only once its module has been written.
void SessionManager::ShowResultUploadFailedPopup() {
  if (!CanShowUploadPopup()) return;
  const bool stored = !LocalDataSystem::instance->HoldsUnsavedResult(SavedData::SavedDataType::ModuleData, true);
  if (!stored) StorageNotices::NoteResultsNotStoredTold();
  PopupManager::instance->Show_OkPopup(
      {.body = stored ? "ResultsUploadFailed" : "ResultNotStoredYet", .height = stored ? 285.f : 320.f});
}
