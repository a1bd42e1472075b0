#include "city/plan/lane_graph.h"

#include <algorithm>
#include <cmath>

namespace {

// How far along its tangents a cubic's inner points lie, per unit of radius, when it draws a quarter circle.
constexpr float QUARTER_CIRCLE_HANDLE = 0.5523f;

Curve QuarterCircle(Vec2 from, Vec2 fromDirection, Vec2 to, Vec2 toDirection) {
  const float handle = glm::dot(to - from, fromDirection) * QUARTER_CIRCLE_HANDLE;
  return {{from, from + fromDirection * handle, to - toDirection * handle, to}};
}

}  // namespace

Curve Curve::Line(Vec2 from, Vec2 to) { return {{from, glm::mix(from, to, 1 / 3.f), glm::mix(from, to, 2 / 3.f), to}}; }

Vec2 Curve::At(float t) const {
  const float u = 1 - t;
  return u * u * u * points[0] + 3 * u * u * t * points[1] + 3 * u * t * t * points[2] + t * t * t * points[3];
}

Vec2 Curve::Tangent(float t) const {
  const float u = 1 - t;
  return 3 * u * u * (points[1] - points[0]) + 6 * u * t * (points[2] - points[1]) +
         3 * t * t * (points[3] - points[2]);
}

float Curve::Length() const {
  constexpr int STEPS = 16;
  float length = 0;
  for (int step = 0; step < STEPS; ++step) length += glm::length(Tangent((step + 0.5f) / STEPS)) / STEPS;
  return length;
}

std::vector<Curve> Curve::Cut(float partLength) const {
  const int count = std::max(1, static_cast<int>(std::lround(Length() / partLength)));
  const float span = 1.f / count;
  std::vector<Curve> parts;
  for (int part = 0; part < count; ++part) {
    const float from = part * span, to = (part + 1) * span;
    parts.push_back({{At(from), At(from) + Tangent(from) * (span / 3), At(to) - Tangent(to) * (span / 3), At(to)}});
  }
  return parts;
}

LaneGraph::LaneGraph(const CityPlan& plan, Lane lane, float offset) {
  // Street i gives run 2i in its own direction and run 2i + 1 against it.
  for (int index = 0; index < std::ssize(plan.streets); ++index) {
    const CityPlan::Street& street = plan.streets[index];
    const Vec2 aside = RightOf(DirectionOf(street.direction)) * (lane == Lane::Right ? offset : -offset);
    runs.push_back({Curve::Line(street.start + aside, street.end + aside), street.direction, index});
    runs.push_back({Curve::Line(street.end - aside, street.start - aside), Opposite(street.direction), index});
  }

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
      runs[in].next.push_back(static_cast<int>(runs.size()));
      runs.push_back({curve, leaving, std::nullopt, junction, turn, {out}});
    }
  }
}

int LaneGraph::RunAlong(int street, Compass heading) const {
  return 2 * street + (runs[2 * street].heading == heading ? 0 : 1);
}
