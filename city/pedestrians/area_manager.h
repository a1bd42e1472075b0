// Keeps the number of live pedestrians small. The city is divided into plots and a plot into areas; once a second the
// area that the player is in and the one ahead are shown, and the others hidden.
#pragma once

#include "city/pedestrians/multi_waypoint_manager.h"

class AreaManager final : public Component {
 public:
  // A point on the player's way just past the next junction, if there is one.
  using LookAhead = std::function<std::optional<Vec3>()>;

  struct Plot {
    Bounds GetBounds() const { return Bounds::Around(center, size); }
    void GenerateNPC();
    void ActivateNPC(Vec3 playerTargetPos, std::optional<Vec3> ahead);
    // The area, other than the current one, that holds the point ahead; null when there is none.
    MultiWaypointManager* FindNext(std::optional<Vec3> ahead) const;

    // Active only while the player is in the plot. A plot without one is skipped.
    Handle<Node> plotObject;
    std::vector<MultiWaypointManager*> waypointManagers;
    Vec3 center, size;
    // The area that the player is in, and the one that is shown before the player reaches it.
    MultiWaypointManager *CurrentPlot = nullptr, *NextPlot = nullptr;
  };

  // The name of the node that is followed when `player` is not set.
  static constexpr std::string_view PLAYER_TAG = "Player";

  explicit AreaManager(LookAhead lookAhead) : lookAhead(std::move(lookAhead)) {}

  // One pass over the plots.
  void CheckNext();
  // Hides its areas and returns their pedestrians to the pool.
  static void DeactivatePlot(Plot& plot);

  std::vector<Plot> plots;
  Handle<const Transform> player;

 private:
  void Start() override;

  Routine CheckPlayerRoutine();

  LookAhead lookAhead;
};
