/*
 * Derives the network of segments for one lane and finds the way through it by its signs. Derive
 * cuts the runs of a LaneGraph into linked segments, finds where each place is reached, and then
 * has PutUpSigns list each place on the exit that is shortest to it. Route only follows those
 * signs, and Derive uses it at the end to prove that they lead from each place to each other.
 */
#include "city/plan/road_network.h"

#include <algorithm>
#include <deque>
#include <limits>

namespace {

using Segments = std::vector<RoadNetwork::Segment>;

constexpr int UNREACHABLE = std::numeric_limits<int>::max();

// The first and the last segment of a run.
struct Span {
  int first, last;
};

std::vector<Span> CutIntoSegments(const LaneGraph& graph, Segments& segments) {
  std::vector<Span> spans;
  for (const LaneGraph::Run& run : graph.runs) {
    const int first = static_cast<int>(segments.size());
    for (const Curve& part : run.curve.Cut(RoadNetwork::SEGMENT_LENGTH)) segments.push_back({part});
    const int last = static_cast<int>(segments.size()) - 1;
    for (int index = first; index < last; ++index) segments[index].exits[0] = {index + 1};
    spans.push_back({first, last});
  }
  // A second pass, because a run may lead to one that is cut later.
  for (size_t index = 0; index < graph.runs.size(); ++index) {
    const std::vector<int>& following = graph.runs[index].next;
    for (int next : following) {
      // The values of Turn match the first three of PathDirection. A lone left bend is stored as
      // 0, forward.
      const int direction = following.size() > 1 ? static_cast<int>(graph.runs[next].turn) : 0;
      segments[spans[index].last].exits[direction] = {spans[next].first};
    }
  }
  return spans;
}

int SegmentBeginningNear(Vec2 point, Span span, const Segments& segments) {
  const auto distance = [&](const RoadNetwork::Segment& s) { return glm::distance(s.curve.points[0], point); };
  const auto begin = segments.begin();
  // The range excludes its end, hence the 1. The result counts from the first segment of the whole
  // network.
  return static_cast<int>(std::ranges::min_element(begin + span.first, begin + span.last + 1, {}, distance) - begin);
}

bool OffersChoice(const RoadNetwork::Segment& segment) {
  return std::ranges::count_if(segment.exits, [](const auto& exit) { return exit.has_value(); }) > 1;
}

// For each segment, how many must be ridden from its start to the start of `goal`.
std::vector<int> StepsTo(int goal, const std::vector<std::vector<int>>& leadingInto) {
  std::vector<int> steps(leadingInto.size(), UNREACHABLE);
  steps[goal] = 0;
  // A breadth-first search against the direction of travel. The first visit has the fewest steps,
  // so a segment is never queued twice.
  for (std::deque open{goal}; !open.empty(); open.pop_front()) {
    for (int earlier : leadingInto[open.front()]) {
      if (steps[earlier] != UNREACHABLE) continue;
      steps[earlier] = steps[open.front()] + 1;
      open.push_back(earlier);
    }
  }
  return steps;
}

void PutUpSigns(RoadNetwork& network) {
  std::vector<std::vector<int>> leadingInto(network.segments.size());
  for (int index = 0; index < std::ssize(network.segments); ++index)
    for (const auto& exit : network.segments[index].exits)
      if (exit) leadingInto[exit->segment].push_back(index);

  for (auto [id, arrival] : network.arrivals) {
    const std::vector<int> steps = StepsTo(arrival, leadingInto);
    const auto stepsVia = [&](const auto& exit) { return exit ? steps[exit->segment] : UNREACHABLE; };
    for (RoadNetwork::Segment& segment : network.segments) {
      if (!OffersChoice(segment)) continue;
      // An absent exit counts as UNREACHABLE. On a tie the first wins: forward, then left, then
      // right.
      auto& best = *std::ranges::min_element(segment.exits, {}, stepsVia);
      // Without this check a goal out of reach could pick an absent exit and write through it.
      if (stepsVia(best) != UNREACHABLE) best->locations.push_back(id);
    }
  }
}

}  // namespace

Result<RoadNetwork> RoadNetwork::Derive(const CityPlan& plan, Lane lane) {
  const LaneGraph graph(plan, lane, StreetSection::CYCLE_LANE);
  RoadNetwork network;
  const std::vector<Span> spans = CutIntoSegments(graph, network.segments);
  for (const CityPlan::Place& place : plan.places) {
    // The place must be on the rider's own side. One that faces north is passed heading west when
    // keeping left, east when keeping right.
    const Compass passing = Turned(place.facing, lane == Lane::Left ? -1 : 1);
    network.arrivals[place.id] =
        SegmentBeginningNear(place.front, spans[graph.RunAlong(place.street, passing)], network.segments);
  }
  PutUpSigns(network);

  for (auto [from, start] : network.arrivals)
    for (const CityPlan::Place& to : plan.places)
      if (!network.Route(start, to.id))
        return Fail("The city's plan is not valid: no road leads from {} to {}.", LocationName(from),
                    LocationName(to.id));
  return network;
}

std::optional<std::vector<int>> RoadNetwork::Route(int start, LocationID destination) const {
  std::vector<int> route;
  for (int at = start; at != arrivals.at(destination);) {
    const Segment& segment = segments[at];
    const auto exit = std::ranges::find_if(segment.exits, [&](const auto& way) {
      return way && (!OffersChoice(segment) || std::ranges::count(way->locations, destination) > 0);
    });
    // As many steps as there are segments, without arriving, means that the signs lead in a
    // circle. A start at the destination gives an empty route, not none.
    if (exit == segment.exits.end() || route.size() == segments.size()) return std::nullopt;
    route.push_back(at);
    at = (*exit)->segment;
  }
  return route;
}
