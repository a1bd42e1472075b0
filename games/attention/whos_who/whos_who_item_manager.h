// Draws the characters of a round, and takes their objects from the pool and back.
#pragma once

#include "foundation/pool/object_pool_handler.h"
#include "games/attention/whos_who/whos_who_item_properties.h"

class WhosWhoItemManager final : public Component {
 public:
  static constexpr PoolType CHARACTER_POOL = PoolType::PoolObject1;

  WhosWhoItemManager(Node& itemHolder, std::vector<WhosWhoItemInfo> characters)
      : itemHolder(itemHolder), allWhosWhoItemInfos(std::move(characters)) {}

  // None of the last round's comes again, unless too few others are left.
  void SpawnItems(int itemAmount, int descriptionAmount);
  void RevealCurrentItems(bool condition) const;
  // Those that leave the round stay where they are, hidden, until the drop test's reset takes them back.
  void ReduceItemtoShow(int amountofItemstoHide);
  // Hides the notepads, and shuffles the order on the table.
  void ChangeItemForDescriptionMatching() const;
  void ResetWhosWhoItems();

  // As spawned, however many have left the round since.
  int whosWhoItemsCount() const { return _whosWhoItemsCount; }

  Node& itemHolder;
  const std::vector<WhosWhoItemInfo> allWhosWhoItemInfos;
  // Those that may still be drawn. Once a round is spawned it holds at least one, and none that was spawned.
  std::vector<const WhosWhoItemInfo*> modifiedWhosWhoItemInfoList;
  std::vector<const WhosWhoItemInfo*> previousRoundWhosWhoItems;
  // In the order of their reveal.
  std::vector<WhosWhoItemProperties*> currentRoundWhosWhoItems;

 private:
  void RefillDrawPool();

  int _whosWhoItemsCount = 0;
};
