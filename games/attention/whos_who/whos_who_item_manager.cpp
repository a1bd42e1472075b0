/*
 * Draws characters at random without repeats, binds them to pooled objects and gives those objects
 * back afterwards. The draw pool holds pointers into the constant character list, so they stay
 * valid as long as this component does.
 */
#include "games/attention/whos_who/whos_who_item_manager.h"

#include "engine/core/random.h"
#include "platform/log.h"

void WhosWhoItemManager::SpawnItems(int itemAmount, int descriptionAmount) {
  auto& drawPool = modifiedWhosWhoItemInfoList;
  _whosWhoItemsCount = itemAmount;
  for (const WhosWhoItemInfo* seen : std::exchange(previousRoundWhosWhoItems, {})) std::erase(drawPool, seen);
  Log::Info("COUNT {}", drawPool.size());
  // One must be left over for the decoy, hence >= and not >. With 4 left, asking for 3 leaves one,
  // while asking for 4 refills the pool, and last round's characters may then return.
  if (itemAmount >= std::ssize(drawPool)) RefillDrawPool();

  for (int i = 0; i < itemAmount; ++i) {
    const WhosWhoItemInfo* info = Random::Shared().Pick(drawPool);
    std::erase(drawPool, info);
    previousRoundWhosWhoItems.push_back(info);

    Node& spawned = ObjectPoolHandler::Of(node()).Spawn(CHARACTER_POOL, itemHolder);
    spawned.SetActive(true);
    currentRoundWhosWhoItems.emplace_back(spawned.Get<WhosWhoItemProperties>())->Assign(*info, descriptionAmount);
  }
}

void WhosWhoItemManager::RevealCurrentItems(bool condition) const {
  for (const WhosWhoItemProperties* item : currentRoundWhosWhoItems) item->node().SetActive(condition);
}

// The amount must not exceed the characters still in the round.
void WhosWhoItemManager::ReduceItemtoShow(int amountofItemstoHide) {
  auto& items = currentRoundWhosWhoItems;
  for (int i = 0; i < amountofItemstoHide; ++i)
    items.erase(items.begin() + Random::Shared().Next(static_cast<int>(items.size())));
}

void WhosWhoItemManager::ChangeItemForDescriptionMatching() const {
  for (const WhosWhoItemProperties* item : currentRoundWhosWhoItems) {
    if (!item->node().IsActiveSelf()) continue;
    item->HideNotePad();
    item->node().SetSiblingIndex(Random::Shared().Next(static_cast<int>(currentRoundWhosWhoItems.size())));
  }
}

void WhosWhoItemManager::ResetWhosWhoItems() {
  for (WhosWhoItemProperties* item : std::exchange(currentRoundWhosWhoItems, {})) {
    item->ResetData();
    ObjectPoolHandler::Store(item->node());
  }
  // The previous round's list is kept, so the next spawn can still take its characters out of the
  // full pool.
  RefillDrawPool();
}

void WhosWhoItemManager::RefillDrawPool() {
  modifiedWhosWhoItemInfoList.clear();
  for (const WhosWhoItemInfo& info : allWhosWhoItemInfos) modifiedWhosWhoItemInfoList.push_back(&info);
}
