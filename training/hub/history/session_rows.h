// The rows that the history screens list a session's games and rides in, and the pools that they come from.
#pragma once

#include <vector>

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/pool/object_pool_handler.h"
#include "training/session/session_history.h"

namespace SessionDetails {

class CognitiveTaskDetailItem final : public Component {
 public:
  struct Widgets {
    Image& emblem;
    Label &taskNameUI, &taskLevelUI;
    Node& passedObj;
  };

  explicit CognitiveTaskDetailItem(const Widgets& widgets) : ui(widgets) {}

  void SetTaskDetailItem(std::string taskName, int level, bool passed);
  // The same from a record, with its place's name and emblem.
  void Show(const BrainTrainingSessionRecord& game);

 private:
  Widgets ui;
};

class PhysicalTaskDetailItem final : public Component {
 public:
  struct Widgets {
    Label &cyclingNoUI, &cadenceUI, &heartRateUI, &spo2UI, &alertsUI;
    Node& passedObj;
  };

  explicit PhysicalTaskDetailItem(const Widgets& widgets) : ui(widgets) {}

  void SetTaskDetailItem(int cyclingNo, int cadence, int heartRate, int spo2, int alerts, bool passed);

 private:
  Widgets ui;
};

}  // namespace SessionDetails

// The items that one list has taken from a pool.
class PooledList {
 public:
  PooledList(PoolType pool, Node& parent) : pool(pool), parent(parent) {}

  // Shows one more item at the end, and gives its component.
  template <class Item>
  Item& Add() {
    Node& item = ObjectPoolHandler::Of(parent).Spawn(pool, parent);
    item.SetActive(true);
    spawnedObjs.push_back(&item);
    return *item.Get<Item>();
  }
  void Clear();

  const std::vector<Node*>& Items() const { return spawnedObjs; }

 private:
  PoolType pool;
  Node& parent;
  std::vector<Node*> spawnedObjs;
};

// "3/12": the games and rides passed, out of all that the session holds.
std::string PassCountText(const TamselCycleSessionRecord& session);
