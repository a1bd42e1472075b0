/*
 * Follows the player through plots and the areas in them. Start settles the plots once, then
 * starts a routine that repeats CheckNext. A plot that holds the player hands the position and the
 * point ahead to ActivateNPC, which moves CurrentPlot and NextPlot along; another plot that is
 * still active is emptied by DeactivatePlot. Both pointers last from pass to pass.
 */
#include "city/pedestrians/area_manager.h"

namespace {

constexpr Seconds CHECK_INTERVAL = 1;

}  // namespace

void AreaManager::Plot::GenerateNPC() {
  for (MultiWaypointManager* area : waypointManagers) area->GenerateNPCBeforeAssigning();
}

void AreaManager::Plot::ActivateNPC(Vec3 playerTargetPos, std::optional<Vec3> ahead) {
  for (MultiWaypointManager* area : waypointManagers) {
    const Bounds bounds = area->GetBounds();
    if (ahead && !NextPlot && bounds.Contains(*ahead) && area->IsHidden()) {
      area->ShowStuff(true);
      NextPlot = area;
    } else if (!bounds.Contains(playerTargetPos)) {
      if (area != NextPlot) area->HideStuff();
    } else if (area->IsHidden()) {
      CurrentPlot = area;
      area->ShowStuff(false);
    } else if (area == NextPlot) {
      // The return below skips the areas after this one, so the area just left is hidden here.
      // CurrentPlot is already this area if the branch above showed it a pass earlier.
      if (CurrentPlot && CurrentPlot != area) CurrentPlot->HideStuff();
      // Set before FindNext, which passes over CurrentPlot and could otherwise return this same
      // area.
      CurrentPlot = area;
      NextPlot = FindNext(ahead);
      if (NextPlot) NextPlot->ShowStuff(true);
      return;
    }
  }
}

MultiWaypointManager* AreaManager::Plot::FindNext(std::optional<Vec3> ahead) const {
  if (!ahead) return nullptr;
  const auto found = std::ranges::find_if(waypointManagers, [&](const MultiWaypointManager* area) {
    return area != CurrentPlot && area->GetBounds().Contains(*ahead);
  });
  return found == waypointManagers.end() ? nullptr : *found;
}

void AreaManager::Start() {
  if (!player)
    if (Node* tagged = node().scene().root().Find(PLAYER_TAG)) player = Transform::Of(*tagged);
  if (!player) return Log::Error("Player not found. Make sure your player has the 'Player' tag.");

  const Vec3 position = player->Position();
  for (Plot& plot : plots) {
    if (!plot.plotObject) continue;
    if (plot.GetBounds().Contains(position)) {
      plot.plotObject->SetActive(true);
      plot.GenerateNPC();
      // Areas begin unhidden, so this first pass only hides those without the player in them; the
      // one ahead is shown from a later pass on.
      plot.ActivateNPC(position, lookAhead());
    } else {
      DeactivatePlot(plot);
    }
  }
  StartRoutine(CheckPlayerRoutine());
}

Routine AreaManager::CheckPlayerRoutine() {
  for (;; co_await Wait(CHECK_INTERVAL)) CheckNext();
}

void AreaManager::CheckNext() {
  if (!player) return;
  const Vec3 position = player->Position();
  for (Plot& plot : plots) {
    if (!plot.plotObject) continue;
    if (plot.GetBounds().Contains(position)) {
      Log::Info("ACTIVATING {}", plot.plotObject->name);
      plot.plotObject->SetActive(true);
      // No GenerateNPC here: DeactivatePlot left the areas hidden and empty, and ShowStuff peoples
      // them when their turn comes.
      plot.ActivateNPC(position, lookAhead());
    } else if (plot.plotObject->IsActiveSelf()) {
      DeactivatePlot(plot);
    }
  }
}

void AreaManager::DeactivatePlot(Plot& plot) {
  Log::Info("DEACTIVATING {}", plot.plotObject->name);
  for (MultiWaypointManager* area : plot.waypointManagers) {
    area->HideStuff();
    area->RecycleAllNPCs();
  }
  plot.plotObject->SetActive(false);
}
