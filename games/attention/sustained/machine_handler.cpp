/*
 * Moves a row of boxes along in steps and adds new ones behind it, each a copy of a randomly
 * picked picture. InitializeRoutine makes the first box but keeps it out of the list, GetReady
 * slides it in and lists it, and from then on Work carries the whole list forward. The list and
 * curBox share their boxes, so a change to one has to keep the other right.
 */
#include "games/attention/sustained/machine_handler.h"

#include "engine/core/random.h"
#include "foundation/pool/object_pool_handler.h"

namespace PostOffice {
namespace {

constexpr Seconds STEP_DURATION = 0.25f, LOADING_DURATION = 0.4f;

}  // namespace

void MachineHandler::ResetValues() {
  GameBaseC::ResetValues();
  stopSpawn = false;
  // The waiting first box is known to curBox alone. Once the list has entries, curBox is one of
  // them, and storing it here as well would hand the same box to the pool twice.
  if (SpawnedBoxList.empty() && curBox) ObjectPoolHandler::Store(curBox);
  for (; !SpawnedBoxList.empty(); SpawnedBoxList.pop_back()) ObjectPoolHandler::Store(SpawnedBoxList.back());
  curBox = nullptr;
}

void MachineHandler::SpawnInitialBox() { curBox = &CopyPicture(*Random::Shared().Pick(ui.BoxPools), ui.BoxParent); }

void MachineHandler::SpawnBox() {
  SpawnInitialBox();
  SpawnedBoxList.push_back(curBox);
}

Routine MachineHandler::InitializeRoutine() {
  co_await NextFrame();
  SpawnInitialBox();
  ChangeState(STATE::SUSTAINED);
}

Routine MachineHandler::Work() {
  co_await StartSound();
  if (SpawnedBoxList.empty()) {
    co_await GetReady();
    co_return;
  }
  co_await LerpGroupPositionX(SpawnedBoxList, SPACE, STEP_DURATION);
  // A box that starts at -260 needs fourteen steps of 20 to reach 20, so such boxes follow each
  // other 280 apart.
  if (!stopSpawn && curBox->rect.position.x >= SPACE) SpawnBox();
}

Routine MachineHandler::GetReady() {
  if (SpawnedBoxList.empty()) {
    co_await LerpPositionX(*curBox, curBox->rect.position.x + curBox->rect.size.x, LOADING_DURATION);
    SpawnedBoxList.push_back(curBox);
  } else {
    co_await NextFrame();
  }
}

Routine MachineHandler::WindDown() {
  co_await StopSound();
  co_await NextFrame();
}

Routine MachineHandler::LerpGroupPositionX(std::vector<Node*> boxes, float targetOffset, Seconds duration) {
  // Each box moves from its own start, which keeps the gaps: in a step of 20, boxes at 100 and 380
  // are at 110 and 390 halfway.
  std::vector<float> starts;
  for (const Node* box : boxes) starts.push_back(box->rect.position.x);
  co_await Over(duration, [&](float t) {
    for (size_t i = 0; i < boxes.size(); ++i) boxes[i]->rect.position.x = starts[i] + targetOffset * t;
  });
  CheckRemoveBox();
}

bool MachineHandler::CheckRemoveBox() {
  if (curBox->rect.position.x < MAX_X) return false;
  ObjectPoolHandler::Store(curBox);
  std::erase(SpawnedBoxList, curBox);
  SpawnBox();
  stopSpawn = true;
  return true;
}

}  // namespace PostOffice
