/*
 * Fills the bar with one chip for each character left in the round and a decoy, then turns
 * presses, drags and releases on the table area into one chip being carried. `held` is that chip,
 * and a new one can be taken only while it is null. A release raises e_OnDropped, whose handlers
 * decide what becomes of the chip; after that the chip goes back to its place inside its pooled
 * parent. ResetDescriptionChoices must run before a new set is generated, because chips are
 * appended to the list.
 */
#include "games/attention/whos_who/whos_who_choices.h"

#include "engine/core/random.h"
#include "foundation/audio/audio_manager.h"

namespace {

// The tables hold no two descriptions alike, but a translation could still word them so.
constexpr int MAX_LAYOUTS = 20;

}  // namespace

void WhosWhoDescriptionChoiceProperties::OnCreate() {
  objLastLocation = node().rect.position;
  SetSelected(false);
}

void WhosWhoDescriptionChoiceProperties::PickUp() {
  objLastLocation = node().rect.position;
  SetSelected(true);
}

void WhosWhoDescriptionChoiceProperties::ResetValues() {
  text.text.clear();
  SetSelected(false);
}

void WhosWhoDescriptionChoiceProperties::SetSelected(bool value) {
  _selected = value;
  ui.lifted.SetEnabled(value);
  ui.glow.SetActive(value);
}

void WhosWhoDescriptionChoiceManager::OnCreate() {
  // A chip still held from an earlier touch goes back first, since TryPickUp does nothing while
  // one is held.
  ui.table.e_OnPointerDown.Add(*this, [this](Pointer finger) {
    PutBack();
    TryPickUp(finger.position);
  });
  ui.table.e_OnDrag.Add(*this, [this](Pointer finger) {
    TryPickUp(finger.position);
    if (held) held->DragAction(finger.position);
  });
  ui.table.e_OnDragEnd.Add(*this, [this](Pointer) { Drop(); });
  // The press has already picked the chip up, so a touch without a drag has to let it go as well.
  ui.table.e_OnTap.Add(*this, [this](Pointer) { Drop(); });
}

void WhosWhoDescriptionChoiceManager::Update() {
  // A touch that was cancelled ends in neither a drop nor a tap.
  if (!ui.table.IsPressed() || !node().scene().playing) PutBack();
}

// The characters must have been revealed already, because their ids and texts are filled in then.
// Rounds count from 1 to MAX_DESCRIPTIONS.
void WhosWhoDescriptionChoiceManager::GenerateDescriptionChoices(int descRound) {
  LayOutChips(descRound);
  // At most 20 layouts in all. Another is tried only if every chip reads the same; two alike among
  // three are accepted.
  for (int layouts = 1; layouts < MAX_LAYOUTS && AreAllTextsEqual(); ++layouts) {
    ResetDescriptionChoices();
    LayOutChips(descRound);
  }
  const auto characters = static_cast<float>(itemManager.currentRoundWhosWhoItems.size());
  // Set after the loop, since a reset puts the default gap back. Three characters add 2 * 200 to
  // the default spacing.
  ui.descriptionChoiceContainer.options.gap = ui.defaultSpacing + std::max(0.f, characters - 1) * ui.spacingIncrement;
  PlaySound("NotePadShow");
  ui.tray.node().SetActive(true);
  ui.tray.OnShow();
}

void WhosWhoDescriptionChoiceManager::LayOutChips(int descRound) {
  for (WhosWhoItemProperties* item : itemManager.currentRoundWhosWhoItems) {
    item->isAnsweredCorrectly = false;
    AddChip(item->LineOf(descRound).text.text).SetID(item->itemID);
  }
  // The draw pool holds nobody who was spawned this round, so the decoy cannot come from a
  // character who has merely left it.
  const WhosWhoItemInfo* decoy = Random::Shared().Pick(itemManager.modifiedWhosWhoItemInfoList);
  AddChip(WhosWho::DecodeDescription(decoy->itemDescriptions.at(descRound - 1)));
}

WhosWhoDescriptionChoiceManager::Chip& WhosWhoDescriptionChoiceManager::AddChip(std::string text) {
  Node& pooled = ObjectPoolHandler::Of(node()).Spawn(CHIP_POOL, ui.descriptionChoiceContainer.node());
  pooled.SetActive(true);
  pooled.SetSiblingIndex(Random::Shared().Next(itemManager.whosWhoItemsCount() + 1));
  Chip& chip = *descriptionChoicesList.emplace_back(pooled.GetInChildren<Chip>());
  chip.text.text = std::move(text);
  return chip;
}

bool WhosWhoDescriptionChoiceManager::AreAllTextsEqual() const {
  const std::string& first = descriptionChoicesList.front()->text.text;
  return std::ranges::all_of(descriptionChoicesList, [&first](const Chip* chip) { return chip->text.text == first; });
}

void WhosWhoDescriptionChoiceManager::ResetDescriptionChoices() {
  // Must come before the chips are stored, or `held` would still point to one that the pool may
  // hand out again.
  PutBack();
  for (const Chip* chip : std::exchange(descriptionChoicesList, {})) ObjectPoolHandler::Store(chip->PooledObject());
  for (const Handle<Node>& gap : std::exchange(gaps, {}))
    if (gap) {
      gap->SetActive(false);
      gap->Destroy();
    }
  ui.descriptionChoiceContainer.options.gap = ui.defaultSpacing;
  ui.tray.ResetActions();
  ui.tray.node().SetActive(false);
}

void WhosWhoDescriptionChoiceManager::TryPickUp(Vec2 finger) {
  if (held || !node().scene().playing) return;
  const auto touched = std::ranges::find_if(descriptionChoicesList, [finger](const Chip* chip) {
    return chip->node().IsActive() && chip->node().ContainsWorldPoint(finger);
  });
  if (touched == descriptionChoicesList.end()) return;
  PlaySound("SelectionClick");
  held = *touched;
  held->PickUp();
}

void WhosWhoDescriptionChoiceManager::Drop() {
  if (!held || !node().scene().playing) return;
  // Cleared before the event, so a handler that resets the bar finds nothing held.
  Chip* chip = std::exchange(held, nullptr);
  PlaySound("SelectionReturn");
  chip->LetGo();
  Node& pooled = chip->PooledObject();
  // Read before the event, because a handler may take the pooled object off the bar.
  const size_t place = pooled.SiblingIndex();
  e_OnDropped.Raise(chip);
  chip->ReturnToLastPlace();
  // A chip used up leaves its place empty, unless the drop ended the round and took the bar away.
  const bool used = pooled.parent() != &ui.descriptionChoiceContainer.node();
  if (used && std::ranges::count(descriptionChoicesList, chip) > 0) KeepPlace(place);
}

// If the chip at 2 leaves, the one at 3 slides to 2; a gap inserted at 2 pushes it back to 3.
void WhosWhoDescriptionChoiceManager::KeepPlace(size_t index) {
  Node& gap = ui.addGap(ui.descriptionChoiceContainer.node());
  gap.name = "Gap";
  gap.SetSiblingIndex(index);
  gaps.emplace_back(gap);
}

// Raises no event, so a chip returned this way is not judged as a drop.
void WhosWhoDescriptionChoiceManager::PutBack() {
  if (!held) return;
  held->LetGo();
  std::exchange(held, nullptr)->ReturnToLastPlace();
}
