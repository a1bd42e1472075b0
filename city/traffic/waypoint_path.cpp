/*
 * Turns the lane graph into linked paths of waypoint nodes, one for each street run and one for
 * each way from it across a junction. AddWaypointPaths lays all the street paths first and links
 * them in a second pass, since a crossing may lead to a street anywhere in the list. Driving then
 * alternates: street, crossing, street.
 */
#include "city/traffic/waypoint_path.h"

namespace {

constexpr float APPROACH_LENGTH = 16;
constexpr float STREET_SPACING = 6, CROSSING_SPACING = 2.5f;

// Adds points along the curve, its start left out.
void Follow(const Curve& curve, float spacing, std::vector<Vec2>& points) {
  // Leaving the start out keeps two curves laid end to end from repeating the point where they
  // join.
  for (const Curve& part : curve.Cut(spacing)) points.push_back(part.points.back());
}

Vec2 ApproachStart(const LaneGraph::Run& street) {
  // Both the end of a street path and the start of its crossing are worked out here, so the two
  // meet without a gap.
  return street.curve.points.back() - DirectionOf(street.heading) * APPROACH_LENGTH;
}

WaypointPath& AddCrossing(Node& parent, const CityPlan& plan, const LaneGraph::Run& from,
                          const LaneGraph::Run& across) {
  const Vec2 entry = from.curve.points.back();
  std::vector<Vec2> points;
  Follow(Curve::Line(ApproachStart(from), entry), STREET_SPACING, points);
  const bool isStraight = across.turn == LaneGraph::Turn::Forward;
  // A turn gets a point every 2.5 instead of 6, so that the straight pieces between points stay
  // close to the curve.
  Follow(across.curve, isStraight ? STREET_SPACING : CROSSING_SPACING, points);
  WaypointPath& path = AddWaypointPath(parent, points);
  const Box area = Box::Around(plan.junctions[*across.junction].center, Vec2(2 * StreetSection::BUILDING_LINE));
  path.crossing = {*across.junction, area, entry, from.heading, isStraight};
  return path;
}

}  // namespace

std::vector<const Transform*> WaypointPath::Waypoints() const {
  std::vector<const Transform*> waypoints;
  for (const auto& child : node().children()) waypoints.push_back(&Transform::Of(*child));
  return waypoints;
}

WaypointPath& AddWaypointPath(Node& parent, const std::vector<Vec2>& waypoints) {
  Node& path = parent.AddChild("Way");
  // Nothing on a path ever runs or shows.
  path.SetActive(false);
  for (Vec2 point : waypoints) AddSpatial(path, "Waypoint", InWorld(point));
  return path.Add<WaypointPath>();
}

std::vector<WaypointPath*> AddWaypointPaths(Node& parent, const CityPlan& plan, Lane lane) {
  const LaneGraph graph(plan, lane, StreetSection::CAR_LANE);
  std::vector<WaypointPath*> streets;
  for (const LaneGraph::Run& run : graph.runs) {
    if (!run.street) continue;
    std::vector<Vec2> points;
    Follow(Curve::Line(run.curve.points.front(), ApproachStart(run)), CROSSING_SPACING, points);
    streets.push_back(&AddWaypointPath(parent, points));
  }
  // The runs along streets come first in the graph, so their indexes are those of `streets`.
  for (size_t index = 0; index < streets.size(); ++index) {
    for (int next : graph.runs[index].next) {
      WaypointPath& crossing = AddCrossing(parent, plan, graph.runs[index], graph.runs[next]);
      // Relies on each run across a junction having a successor, and on that successor being a
      // street run.
      crossing.nextWay = {streets[graph.runs[next].next.front()]};
      streets[index]->nextWay.push_back(&crossing);
    }
  }
  return streets;
}
