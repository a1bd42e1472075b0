// The city's plan drawn flat, for both maps: streets, blocks in their districts' colours, parks and the sea.
#pragma once

#include "city/plan/city_plan.h"
#include "engine/ui/widget.h"

// Takes a point of the world's bounds to the same place in the map's. Points outside land outside.
struct MapBounds {
  Vec2 ToMap(Vec2 ground) const { return map.At((ground - world.min) / world.Size()); }

  Box world, map;
};

Color ColorOf(District district);

class MapDrawing final : public Widget {
 public:
  // It fills its node: a disc, or a panel with slightly rounded corners.
  MapDrawing(const CityPlan& plan, bool isRound);

  void Draw(Painter& painter, const Box& box) const override;

  // From the ground to the node's space.
  Affine view;

 private:
  // Convex, anticlockwise.
  struct Patch {
    std::vector<Vec2> outline;
    Color color;
  };

  std::vector<Patch> patches;
  bool isRound;
};
