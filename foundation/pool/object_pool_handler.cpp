/*
 * Builds each pool's copies under an inactive holder node and lends them out by changing their
 * parent. The holder's child list is itself the record of what is idle. `AddPool` lists a pool,
 * `FillPools` gives it a holder and its first copies, `Spawn` takes a child out, and `Store`
 * follows the copy's `ObjectPoolElement` back to the holder.
 */
#include "foundation/pool/object_pool_handler.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"

namespace {

constexpr int GROWTH_STEP = 5;

}  // namespace

std::string NameOf(PoolType poolType) {
  // clang-format off
  constexpr std::array NAMES{
      "None", "ScannedVudozIder", "SavedVudozIder", "ModuleButton", "TagButton", "ActivityCategoryButton",
      "ActivityButton", "BrainTraining_AttentionBar", "ActivityDetailComponent", "ScannedMagene", "SavedMagene",
      "CognitiveTaskItem", "PhysicalTaskItem", "TrainingItem", "SessionHistoryButton", "ActivityRemark",
      "LanguageChoice"};
  // clang-format on
  const int value = static_cast<int>(poolType), firstGeneral = static_cast<int>(PoolType::PoolObject1);
  // The name table follows the enum's order, so a new named type needs its entry at the same
  // position. Numbered types start at 100: `PoolObject3` is 102, and 102 - 100 + 1 gives 3.
  return value < firstGeneral ? NAMES.at(value) : fmt::format("PoolObject{}", value - firstGeneral + 1);
}

ObjectPoolHandler& ObjectPoolHandler::Of(const Node& node) {
  Node& root = node.scene().root();
  if (auto* handler = root.GetInChildren<ObjectPoolHandler>()) return *handler;
  return root.Add<ObjectPoolHandler>();
}

void ObjectPoolHandler::OnCreate() {
  instance = this;
  awake = true;
  FillPools();
}

void ObjectPoolHandler::Update() {
  if (!instance) instance = this;
}

void ObjectPoolHandler::AddPool(PoolObject poolObject) {
  // Two builders that chose the same type would share one pool, and one of them would spawn the other's pieces.
  if (std::ranges::any_of(poolObjects, [&](const PoolObject& pool) { return pool.poolType == poolObject.poolType; }))
    Panic(fmt::format("The scene {} has a pool {} already.", node().scene().name, NameOf(poolObject.poolType)));
  poolObjects.push_back(std::move(poolObject));
  // Before `OnCreate` the pool is only listed, and `OnCreate` fills it.
  if (awake) FillPools();
}

void ObjectPoolHandler::FillPools() {
  // By index and on a copy: building a pool's copies may add another pool.
  for (size_t i = 0; i < poolObjects.size(); ++i) {
    PoolObject pool = poolObjects[i];
    if (pool.targetParent || pool.poolType == PoolType::None || !pool.templateObject) continue;
    Node& holder = node().AddChild(NameOf(pool.poolType));
    holder.SetActive(false);
    // Set in the list before any copy is built, so that a nested `FillPools` skips this pool
    // instead of building it twice. The local copy needs it too, as `IncreasePoolSize` reads the
    // holder from there.
    pool.targetParent = poolObjects[i].targetParent = holder;
    for (int copy = 0; copy < pool.objectCount; ++copy) IncreasePoolSize(pool);
  }
}

void ObjectPoolHandler::IncreasePoolSize(const PoolObject& poolObject) {
  Node& copy = poolObject.templateObject(*poolObject.targetParent);
  copy.GetOrAdd<ObjectPoolElement>().holder = poolObject.targetParent;
  copy.SetActive(false);
}

Node& ObjectPoolHandler::Spawn(PoolType poolType, Node& newParent, bool getRandom) {
  // A screen that was built before the handler also wakes before it.
  FillPools();
  // An entry without a type or a builder gets no holder from `FillPools`, so it counts as missing
  // here.
  const auto found = std::ranges::find_if(
      poolObjects, [&](const PoolObject& pool) { return pool.poolType == poolType && pool.targetParent; });
  if (found == poolObjects.end())
    Panic(fmt::format("The scene {} has no pool {}.", node().scene().name, NameOf(poolType)));
  const auto& idle = found->targetParent->children();
  if (idle.empty()) {
    Log::Error("Pool {} empty. Creating new objects.", NameOf(poolType));
    // A copy, since building an object may add pools to the list.
    const PoolObject pool = *found;  // NOLINT(performance-unnecessary-copy-initialization)
    // The new copies land in the child list that `idle` refers to: five are built, the first is
    // taken below and four stay behind.
    for (int copy = 0; copy < GROWTH_STEP; ++copy) IncreasePoolSize(pool);
    getRandom = false;
  }
  Node* taken = (getRandom ? Random::Shared().Pick(idle) : idle.front()).get();
  taken->SetParent(newParent);
  return *taken;
}

void ObjectPoolHandler::Store(Node* pooledObject) {
  if (!pooledObject) return Log::Error("There is no object to store.");
  Store(*pooledObject);
}

void ObjectPoolHandler::Store(Node& pooledObject) {
  pooledObject.SetActive(false);
  const auto* element = pooledObject.Get<ObjectPoolElement>();
  if (!element || !element->holder) return pooledObject.Destroy();
  // A copy already under its holder, as when it is stored twice, stays where it is.
  if (element->holder != pooledObject.parent()) pooledObject.SetParent(*element->holder);
}
