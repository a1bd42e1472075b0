/*
 * Builds the town from the loaded city plan and checks how many triangles a view costs, whether
 * each place's emblem can be seen along its street, and whether solid meshes keep out of the road.
 * The first two checks pose the fixture's camera through ViewFrom and examine the frame that it
 * returns; the last reads the meshes directly.
 */
#include "city/town/town.h"

#include <gtest/gtest.h>

#include "city/plan/road_network.h"
#include "engine/spatial/camera.h"
#include "engine/spatial/mesh_renderer.h"
#include "engine/ui/picture_library.h"
#include "tests/support/test_engine.h"
#include "training/session/category.h"

namespace {

class Town : public testing::Test {
 protected:
  // Sets the eye 2.7 above a point of the plan. The direction may have any length but zero, as
  // callers pass plain differences of points. The camera keeps this pose afterwards, so a test can
  // still ask for its forward axis.
  MeshFrame ViewFrom(Vec2 ground, Vec2 direction) {
    camera.transform().localPosition = InWorld(ground, 2.7f);
    camera.transform().localRotation = LookRotation(InWorld(direction));
    return camera.See();
  }

  TestEngine test;
  // Declared before town, which is built from it.
  const CityPlan plan = *CityPlan::Load();
  Node& town = BuildTown(test.root, plan);
  Camera& camera = AddSpatial(test.root, "Camera").node().Add<Camera>();
};

TEST_F(Town, StaysWithinItsTrianglesFromEverySaddle) {
  constexpr size_t AFFORDABLE = 60'000;
  size_t most = 0;
  for (const Lane lane : {Lane::Left, Lane::Right}) {
    const RoadNetwork network = *RoadNetwork::Derive(plan, lane);
    for (size_t i = 0; i < network.segments.size(); i += 2) {
      const Curve& curve = network.segments[i].curve;
      most = std::max(most, ViewFrom(curve.At(0), curve.At(0.1f) - curve.At(0)).TriangleCount());
    }
  }
  // An empty frame would satisfy the upper bound alone; asking for more than 20,000 shows that the
  // views did take in the town.
  EXPECT_GT(most, AFFORDABLE / 3);
  EXPECT_LT(most, AFFORDABLE);
}

TEST_F(Town, ShowsEveryPlacesEmblemFromBothEndsOfItsStreet) {
  for (const CityPlan::Place& place : plan.places) {
    const std::string emblem = PlacePicture(place.id);
    EXPECT_TRUE(PictureLibrary::Exists(emblem)) << emblem;
    const CityPlan::Street& street = plan.streets[place.street];
    for (const auto& [from, to] : {std::pair{street.from, street.to}, {street.to, street.from}}) {
      const Vec2 start = plan.junctions[from].center;
      const MeshFrame frame = ViewFrom(start, plan.junctions[to].center - start);
      EXPECT_TRUE(std::ranges::any_of(frame.items, [&](const MeshFrame::Item& item) {
        // The third column is the item's own z axis in the world. For a unit axis, a product above
        // 0.9 means less than about 26 degrees from the view, so an emblem that is turned away
        // does not count.
        return item.material.picture == emblem && glm::dot(Vec3(item.toWorld[2]), camera.transform().Forward()) > 0.9f;
      })) << emblem;
    }
  }
}

TEST_F(Town, LeavesTheRoadClearToTheHeightOfABus) {
  constexpr float HEADROOM = 3.6f;
  std::vector<Box> roads;
  for (const CityPlan::Street& street : plan.streets)
    roads.push_back(
        Box{plan.junctions[street.from].center, plan.junctions[street.to].center}.Grown(StreetSection::KERB));
  for (const auto& site : town.children()) {
    for (const auto& component : site->components()) {
      const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
      if (!renderer || renderer->options.surface != Surface::Solid) continue;
      for (const MeshVertex& vertex : renderer->mesh->vertices) {
        const Vec3 at = vertex.position;
        const auto holdsIt = [&](const Box& road) { return road.Contains(OnGround(at)); };
        // Vertices are compared as the mesh stores them, with no transform applied. One at exactly
        // 3.6 passes, but one at height 0 fails, so the road's own surface must not be Solid.
        ASSERT_FALSE(at.y < HEADROOM && std::ranges::any_of(roads, holdsIt))
            << site->name << " at " << at.x << ", " << at.y << ", " << at.z;
      }
    }
  }
}

}  // namespace
