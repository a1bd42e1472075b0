/*
 * Builds the runs of one lane: first two for each street, then one across a junction for each arm
 * that lies ahead, left or right. The street runs come first in `runs`, which lets RunAlong
 * compute their index without a search.
 */
#include "city/plan/lane_graph.h"

namespace {

// How far along its tangents a cubic's inner points lie, per unit of radius, when it draws a quarter circle.
constexpr float QUARTER_CIRCLE_HANDLE = 0.5523f;

Curve QuarterCircle(Vec2 from, Vec2 fromDirection, Vec2 to, Vec2 toDirection) {
  // The distance covered straight ahead is the radius. Keeping right at 5.2 m in a junction that
  // reaches 10 m, a right turn has 4.8 m and a left turn 15.2 m.
  const float handle = glm::dot(to - from, fromDirection) * QUARTER_CIRCLE_HANDLE;
  return {{from, from + fromDirection * handle, to - toDirection * handle, to}};
}

}  // namespace

LaneGraph::LaneGraph(const CityPlan& plan, Lane lane, float offset) {
  // Street i gives run 2i in its own direction and run 2i + 1 against it.
  for (int index = 0; index < std::ssize(plan.streets); ++index) {
    const CityPlan::Street& street = plan.streets[index];
    const Vec2 aside = RightOf(DirectionOf(street.direction)) * (lane == Lane::Right ? offset : -offset);
    runs.push_back({Curve::Line(street.start + aside, street.end + aside), street.direction, index});
    // Backwards the offset changes sign, so that riders keep to the same side as they see it.
    runs.push_back({Curve::Line(street.end - aside, street.start - aside), Opposite(street.direction), index});
  }

  // Taken before junction runs are appended, or the loop would go over those as well.
  const int streetRuns = static_cast<int>(runs.size());
  for (int in = 0; in < streetRuns; ++in) {
    const CityPlan::Street& street = plan.streets[*runs[in].street];
    const Compass arriving = runs[in].heading;
    const int junction = arriving == street.direction ? street.to : street.from;
    for (auto [turn, quarters] : {std::pair{Turn::Forward, 0}, {Turn::Left, -1}, {Turn::Right, 1}}) {
      const Compass leaving = Turned(arriving, quarters);
      const auto arm = plan.junctions[junction].Arm(leaving);
      if (!arm) continue;
      const int out = RunAlong(*arm, leaving);
      const Vec2 from = runs[in].curve.points.back(), to = runs[out].curve.points.front();
      const Curve curve = turn == Turn::Forward ? Curve::Line(from, to)
                                                : QuarterCircle(from, DirectionOf(arriving), to, DirectionOf(leaving));
      // The index of the run added next, so this has to come before the push.
      runs[in].next.push_back(static_cast<int>(runs.size()));
      runs.push_back({curve, leaving, std::nullopt, junction, turn, {out}});
    }
  }
}

int LaneGraph::RunAlong(int street, Compass heading) const {
  return 2 * street + (runs[2 * street].heading == heading ? 0 : 1);
}
