/*
 * Checks that an object pool hands out copies, takes them back, grows when empty and stops the app
 * on a wrong set-up. Idle copies are children of a node named after the pool; spawning moves one
 * under the given parent and Store returns it, so counting children shows where copies are.
 */
#include <gtest/gtest.h>

#include "foundation/pool/object_pool_handler.h"
#include "tests/support/test_engine.h"

namespace {

Node& BuildItem(Node& holder) { return holder.AddChild("Item"); }

struct Pools : testing::Test, TestEngine {
  Pools() { pools.AddPool({PoolType::PoolObject7, BuildItem, 3}); }

  size_t Idle() { return root.Find("PoolObject7")->children().size(); }

  ObjectPoolHandler& pools = ObjectPoolHandler::Of(root);
  Node& list = root.AddChild("List");
};

TEST_F(Pools, APoolThatRunsDryGrowsByFive) {
  // Three copies are ready, so the fourth request finds none: five are built, one is handed out
  // and four stay idle.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(pools.Spawn(PoolType::PoolObject7, list, i % 2).IsActiveSelf());
  EXPECT_EQ(list.children().size(), 4u);
  EXPECT_EQ(Idle(), 4u);
  EXPECT_EQ(CountLogged("Pool PoolObject7 empty."), 1);
}

TEST_F(Pools, ASecondPoolOfATypeOrAMissingOneStopsTheApp) {
  EXPECT_DEATH(pools.AddPool({PoolType::PoolObject7, BuildItem, 1}), "The scene .* has a pool PoolObject7 already.");
  EXPECT_DEATH(pools.Spawn(PoolType::SavedMagene, list), "The scene .* has no pool SavedMagene.");
}

TEST_F(Pools, StoringTakesBackACopyAndDestroysAStranger) {
  const Handle<Node> copy = &pools.Spawn(PoolType::PoolObject7, list), stranger = list.AddChild("Stranger");
  copy->SetActive(true);
  // Storing the same copy twice must not count it twice, and null is ignored. The stranger belongs
  // to no pool and is destroyed, which shows after a frame.
  for (Node* node : {copy.Get(), copy.Get(), stranger.Get(), static_cast<Node*>(nullptr)}) pools.Store(node);
  Step();
  EXPECT_FALSE(stranger);
  EXPECT_FALSE(copy->IsActiveSelf());
  EXPECT_EQ(Idle(), 3u);
}

TEST_F(Pools, TheOlderHandlerTakesOverWhenTheNewerSceneGoes) {
  // The new scene's handler becomes the shared instance. When it goes, the older one must step in,
  // or later spawns would have no handler.
  Scene& scene = engine.LoadScene("Game", [](Node& sceneRoot) { ObjectPoolHandler::Of(sceneRoot); });
  EXPECT_NE(ObjectPoolHandler::instance, &pools);
  engine.UnloadScene(scene);
  Step(2);
  EXPECT_EQ(ObjectPoolHandler::instance, &pools);
}

}  // namespace
