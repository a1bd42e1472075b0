#include "city/pedestrians/pedestrians_scene.h"

#include <map>

#include "city/layers.h"
#include "engine/core/random.h"

namespace {

using namespace StreetSection;

// Of each of the four pools: about what the busiest plots take, so that a pool seldom grows in mid-ride.
constexpr int POOL_SIZE = 100;
constexpr int WALKERS_PER_SET = 2, WAYPOINTS_PER_SET = 5;
constexpr float BODY_RADIUS = 0.25f, AREA_HEIGHT = 20;
// From a street's centre line: people stand by the houses, and walk in a shallow zigzag between them and the trees.
constexpr float STANDING_LINE = BUILDING_LINE - 0.55f, WALKING_LINE = BUILDING_LINE - 1.65f, ZIGZAG = 0.25f;
// Nobody is this near the border between two areas, so nobody vanishes beside the rider.
constexpr float EMPTY_BORDER = 4;
constexpr float TALKING_DISTANCE = 0.95f;
constexpr float PLOT_SIZE = 150;
// A plot wakes this far ahead of its areas, in time to show the first of them before the rider gets there.
constexpr float PLOT_MARGIN = 50;

Node& AddPerson(Node& parent, Figure figure, const std::shared_ptr<Wardrobe>& wardrobe) {
  Node& person = AddSpatial(parent, figure == Figure::Woman ? "Woman" : "Man").node();
  CharacterAppearance::AddTo(person, figure, wardrobe);
  person.Add<Collider>(Collider::Setup{.shape = Collider::SphereShape{BODY_RADIUS}, .layer = layer::NPC});
  return person;
}

void MakeWalker(Node& person, const PauseEvents& ride) {
  auto& walker = person.Add<SimplePatrolWithIdle>(ride);
  // A stroll, with turns and swerves tight enough for a pavement.
  walker.moveSpeed = Random::Shared().Between(0.95f, 1.25f);
  walker.turnSpeed = 320;
  walker.waypointTolerance = 0.45f;
  walker.avoidanceRadius = 0.55f;
  walker.avoidanceStrength = 0.45f;
}

bool Forks(const CityPlan::Junction& junction) {
  return std::ranges::count_if(COMPASS, [&](Compass side) { return junction.Arm(side).has_value(); }) > 2;
}

// How far an area reaches from its junction. A bend has no area, so the streets into it belong to their other ends.
float Reach(const CityPlan& plan, int junction, Compass side) {
  const auto arm = plan.junctions[junction].Arm(side);
  if (!arm) return BUILDING_LINE;
  const CityPlan::Street& street = plan.streets[*arm];
  return BUILDING_LINE + street.Length() / (Forks(plan.junctions[street.OtherEnd(junction)]) ? 2 : 1);
}

// One pavement of one arm. `across` points from the street's centre line to it.
void AddPavement(MultiWaypointManager& area, Vec2 along, Vec2 across, float reach) {
  Random& random = Random::Shared();
  const auto point = [&](float distance, float line, Vec2 facing) {
    return &AddSpatial(area.node(), "", InWorld(along * distance + across * line), LookRotation(InWorld(facing)));
  };
  const float first = BUILDING_LINE + 0.5f, last = reach - EMPTY_BORDER;
  WaypointSet set{.SetID = fmt::format("{} {}", area.node().name, area.waypointSets.size() + 1)};
  for (int i = 0; i < WAYPOINTS_PER_SET; ++i)
    set.Waypoints.push_back(
        point(glm::mix(first, last, i / (WAYPOINTS_PER_SET - 1.f)), WALKING_LINE + (i % 2 ? ZIGZAG : -ZIGZAG), along));
  area.waypointSets.push_back(std::move(set));

  const float spot = random.Between(first + 2, last - TALKING_DISTANCE);
  const bool hasCompany = random.Chance(0.5f);
  area.IdlePoints.push_back(point(spot, STANDING_LINE, hasCompany ? along - across * 0.4f : -across));
  if (hasCompany) area.IdlePoints.push_back(point(spot + TALKING_DISTANCE, STANDING_LINE, -along - across * 0.4f));
}

MultiWaypointManager& AddArea(Node& parent, const CityPlan& plan, int index) {
  const CityPlan::Junction& junction = plan.junctions[index];
  Node& node = AddSpatial(parent, fmt::format("Area {}", index), InWorld(junction.center, PAVEMENT_HEIGHT)).node();
  auto& area = node.Add<MultiWaypointManager>();
  Bounds bounds = Bounds::Around({}, {0, AREA_HEIGHT, 0});
  for (const Compass side : COMPASS) {
    const Vec2 along = DirectionOf(side);
    const float reach = Reach(plan, index, side);
    bounds.Include(InWorld(along * reach));
    if (!junction.Arm(side)) continue;
    for (const float hand : {-1.f, 1.f}) AddPavement(area, along, RightOf(along) * hand, reach);
  }
  area.centerOffset = bounds.Center();
  area.boundsSize = bounds.Size();
  area.NPC_SpawnCount = WALKERS_PER_SET * static_cast<int>(area.waypointSets.size());
  area.poolHandler = ObjectPoolHandler::Of(node);
  area.RenameAllWaypoints();
  return area;
}

std::vector<AreaManager::Plot> AddPlots(Node& parent, const CityPlan& plan) {
  std::map<std::pair<int, int>, std::vector<int>> junctionsByCell;
  for (int index = 0; index < std::ssize(plan.junctions); ++index) {
    const glm::ivec2 cell = (plan.junctions[index].center - plan.bounds.min) / PLOT_SIZE;
    if (Forks(plan.junctions[index])) junctionsByCell[{cell.x, cell.y}].push_back(index);
  }
  std::vector<AreaManager::Plot> plots;
  for (const auto& [cell, junctions] : junctionsByCell) {
    AreaManager::Plot plot{.plotObject = parent.AddChild(fmt::format("Plot {}", plots.size() + 1))};
    Bounds bounds;
    for (const int index : junctions) {
      const Bounds area = plot.waypointManagers.emplace_back(&AddArea(*plot.plotObject, plan, index))->GetBounds();
      bounds.Include(area.min - PLOT_MARGIN);
      bounds.Include(area.max + PLOT_MARGIN);
    }
    plot.center = bounds.Center();
    plot.size = bounds.Size();
    plots.push_back(std::move(plot));
  }
  return plots;
}

// The rider arrives wherever two areas may meet, so the landmarks do not depend on them for company.
void AddRegulars(Node& parent, const CityPlan& plan, const std::shared_ptr<Wardrobe>& wardrobe) {
  struct Spot {
    Figure figure;
    // To the side of the entrance and toward the street, and turned away from facing it.
    float aside, out, turn;
  };
  constexpr Spot SPOTS[] = {
      {Figure::Woman, 3.1f, -0.3f, -15}, {Figure::Man, -6.4f, -0.35f, -65}, {Figure::Woman, -7.3f, -0.3f, 70}};
  for (const CityPlan::Place& place : plan.places) {
    const Vec2 out = DirectionOf(place.facing);
    for (const Spot& spot : SPOTS) {
      const Vec2 ground = place.front + RightOf(out) * spot.aside + out * spot.out;
      Node& person =
          AddSpatial(parent, "Regular", InWorld(ground, PAVEMENT_HEIGHT), Turn(HeadingOf(place.facing) + spot.turn))
              .node();
      CharacterAppearance::AddTo(person, spot.figure, wardrobe).Randomize();
    }
  }
}

}  // namespace

void AddPedestrianPools(Node& inScene, const PauseEvents& ride, const std::shared_ptr<Wardrobe>& wardrobe) {
  ObjectPoolHandler& pools = ObjectPoolHandler::Of(inScene);
  for (const Figure figure : {Figure::Woman, Figure::Man}) {
    const auto standing = [=](Node& holder) -> Node& { return AddPerson(holder, figure, wardrobe); };
    const auto walking = [=](Node& holder) -> Node& {
      Node& person = standing(holder);
      MakeWalker(person, ride);
      return person;
    };
    pools.AddPool({STANDING_POOLS[static_cast<int>(figure)], standing, POOL_SIZE});
    pools.AddPool({WALKER_POOLS[static_cast<int>(figure)], walking, POOL_SIZE});
  }
}

AreaManager& AddPedestrians(Node& parent, const CityPlan& plan, const Transform& player,
                            AreaManager::LookAhead lookAhead, const PauseEvents& ride) {
  Node& root = parent.AddChild("Pedestrians");
  const auto wardrobe = std::make_shared<Wardrobe>();
  AddPedestrianPools(root, ride, wardrobe);
  AddRegulars(root, plan, wardrobe);
  auto& manager = root.Add<AreaManager>(std::move(lookAhead));
  manager.plots = AddPlots(root, plan);
  manager.player = player;
  return manager;
}
