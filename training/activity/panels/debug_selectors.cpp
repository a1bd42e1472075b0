/*
 * Pages through the games, marks the session as debug play and loads a chosen game, or moves the
 * running one to the slider's level. It works through the session, loader and activity instances,
 * which must exist by then.
 */
#include "training/activity/panels/debug_selectors.h"

#include "foundation/scenes/scene_loader.h"
#include "training/activity/brain_training_activity.h"
#include "training/session/session_manager.h"

void GameSelection::movePage(std::string_view direction) {
  // Clamped, so a step past either end stays on that page.
  page = std::clamp(page + (direction == "right" ? 1 : -1), 0, static_cast<int>(ui.gamePages.size()) - 1);
  ShowPage();
}

void GameSelection::ShowPage() const {
  const int count = static_cast<int>(ui.gamePages.size());
  ui.leftArrow.SetActive(page > 0);
  ui.rightArrow.SetActive(page < count - 1);
  for (int i = 0; i < count; ++i) ui.gamePages[i]->SetActive(i == page);
}

void GameSelection::UpdateDebugStatus() { SessionManager::instance->isDebugPlay = true; }

void GameSelection::SetNextDestination(int index) {
  SessionManager::instance->SetNextDestination(index);
  node().SetActive(false);
}

void GameSelection::Play(int index, bool needleThreading) {
  // Debug mark, destination and needle threading are all set before the load, so the new scene
  // finds them.
  UpdateDebugStatus();
  SetNextDestination(index);
  SessionManager::instance->playsNeedleThreading = needleThreading;
  SceneLoader::instance->LoadScene(GameSceneOf(LocationID{index}), SCENE::CurrentScene, true);
}

void UpdateLevelValue::ChangeLevel() const {
  BrainTrainingActivity::instance->ManualLevelChange(static_cast<int>(levelSelectSlider.Value()));
}
