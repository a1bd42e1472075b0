// Pools of ready-made list items and game pieces. An idle copy waits, inactive, under its pool's holder.
//
//   ObjectPoolHandler::Of(root).AddPool({PoolType::PoolObject1, BuildCoin, 10});
//   Node& coin = ObjectPoolHandler::Of(table).Spawn(PoolType::PoolObject1, table);
//
// A scene has one pool of each type. The named types belong to parts that any scene may hold (the settings window, the
// frame of a game); the numbered ones are a game's or a screen's own.
#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"

// clang-format off
enum class PoolType {
  None, ScannedVudozIder, SavedVudozIder, ModuleButton, TagButton, ActivityCategoryButton, ActivityButton,
  BrainTraining_AttentionBar, ActivityDetailComponent, ScannedMagene, SavedMagene, CognitiveTaskItem, PhysicalTaskItem,
  TrainingItem, SessionHistoryButton, ActivityRemark, LanguageChoice,
  // These hold whatever each scene gives them.
  PoolObject1 = 100, PoolObject2, PoolObject3, PoolObject4, PoolObject5, PoolObject6, PoolObject7, PoolObject8,
  PoolObject9, PoolObject10, PoolObject11, PoolObject12, PoolObject13, PoolObject14, PoolObject15, PoolObject16,
  PoolObject17, PoolObject18, PoolObject19, PoolObject20,
};
// clang-format on

std::string NameOf(PoolType poolType);

class ObjectPoolHandler final : public Component {
 public:
  using PoolType = ::PoolType;

  struct PoolObject {
    PoolType poolType = PoolType::None;
    // Builds one copy as a child of the holder.
    std::function<Node&(Node& holder)> templateObject;
    int objectCount = 0;
    // The holder; empty until the pool has been filled.
    Handle<Node> targetParent;
  };

  // The newest handler, or an older one once that is gone.
  static inline Handle<ObjectPoolHandler> instance;

  // The handler of the scene that the node is in, made when it has none, so that a scene's builders can share it.
  static ObjectPoolHandler& Of(const Node& node);

  explicit ObjectPoolHandler(std::vector<PoolObject> poolObjects = {}) : poolObjects(std::move(poolObjects)) {}

  // Stops the app when the scene has a pool of that type already.
  void AddPool(PoolObject poolObject);
  // An idle copy, moved under `newParent` and still inactive. Stops the app when there is no such pool.
  Node& Spawn(PoolType poolType, Node& newParent, bool getRandom = false);
  // Takes a copy back into the pool it came from. Any other node is destroyed.
  static void Store(Node* pooledObject);
  static void Store(Node& pooledObject);
  static void IncreasePoolSize(const PoolObject& poolObject);

 private:
  void OnCreate() override;
  void Update() override;
  void FillPools();

  std::vector<PoolObject> poolObjects;
  bool awake = false;
};

// Marks a pool's copy with the way back.
class ObjectPoolElement final : public Component {
 public:
  Handle<Node> holder;
};
