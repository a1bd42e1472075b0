/*
 * Covers rotations, transforms, mesh building and what a camera picks for drawing. The geometry
 * tests compare points and directions within a small tolerance, with forward along +Z and a
 * positive heading turning toward +X. The camera tests place one mesh at chosen points, call See,
 * and read the items of the returned frame to learn whether it is drawn, with which mesh, or as a
 * shadow.
 */
#include <gtest/gtest.h>

#include "engine/spatial/camera.h"
#include "engine/spatial/mesh_builder.h"
#include "engine/spatial/mesh_renderer.h"
#include "tests/support/test_engine.h"

namespace {

// Returns an AssertionResult instead of a bool so that a failure prints both points.
testing::AssertionResult Near(Vec3 a, Vec3 b) {
  if (glm::distance(a, b) < 1e-3f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not ({}, {}, {})", a.x, a.y, a.z, b.x, b.y, b.z);
}

// Each call builds another mesh, which lets the camera test tell its detailed mesh from its plain
// one.
SharedMesh Cube() {
  MeshBuilder builder;
  builder.Cuboid({}, Vec3(1), WHITE);
  return builder.Build();
}

TEST(Rotation, TurnsRightForAPositiveHeadingAndNoFartherThanAsked) {
  EXPECT_TRUE(Near(Turn(90) * axis::FORWARD, axis::RIGHT));
  // The vector (-3, 4, 0) has length 5, which gives (-0.6, 0.8, 0).
  EXPECT_TRUE(Near(LookRotation({-3, 4, 0}) * axis::FORWARD, {-0.6f, 0.8f, 0}));
  // The right axis stays level, so looking up adds no roll.
  EXPECT_NEAR((LookRotation({-3, 4, 1}) * axis::RIGHT).y, 0, 1e-5);
  // The short way from 170 to -170 is 20 degrees through 180; 15 of them reach 185, which reads as
  // -175.
  EXPECT_NEAR(HeadingOf(RotateTowards(Turn(170), Turn(-170), 15) * axis::FORWARD), -175, 0.01);
  // Only 2 degrees are left, so the turn stops at its target instead of using up its 15.
  EXPECT_NEAR(HeadingOf(RotateTowards(Turn(10), Turn(12), 15) * axis::FORWARD), 12, 0.01);
}

TEST(Transform, FollowsItsNearestAncestorThatHasOne) {
  TestEngine test;
  Transform& cart = AddSpatial(test.root, "Cart", {10, 0, 0}, Turn(90));
  cart.localScale = Vec3(2);
  // The folder has no Transform, so the lamp hangs from the cart: (0, 1, 3) doubles to (0, 2, 6),
  // turns to (6, 2, 0) and lands at (16, 2, 0).
  Transform& lamp = AddSpatial(cart.node().AddChild("Folder"), "Lamp", {0, 1, 3});
  EXPECT_TRUE(Near(lamp.Position(), {16, 2, 0}));
  EXPECT_TRUE(Near(lamp.PointToWorld({}), lamp.Position()));

  lamp.SetPosition({1, 2, 3});
  lamp.LookAt({1, 2, -5});
  // Moves along the lamp's own forward, now -Z, by one world unit; the cart's scale of 2 does not
  // stretch it.
  lamp.Translate({0, 0, 1});
  EXPECT_TRUE(Near(lamp.Position(), {1, 2, 2}));
  EXPECT_TRUE(Near(lamp.Forward(), -axis::FORWARD));
}

// A face that looked inward would be culled and leave a hole.
TEST(MeshBuilder, MakesClosedShapesWhoseFacesLookOutward) {
  // The first outline runs counter-clockwise and the second clockwise; Extrude has to face both
  // outward.
  const std::vector<Vec2> wedge{{-1, -1}, {1, -1}, {0, 1}}, reversedWedge(wedge.rbegin(), wedge.rend());
  // Each shape is convex and has the origin inside, which the outward test below relies on. A
  // radius or depth of 0 makes a cone or a ridge, where a side shrinks to nothing.
  const std::vector<std::function<void(MeshBuilder&)>> shapes = {
      [](MeshBuilder& b) { b.Cuboid({}, {1, 2, 3}, WHITE); },
      [](MeshBuilder& b) { b.Taper({0, -1, 0}, {2, 2}, {0, 1, 0}, {1, 0}, WHITE); },
      [](MeshBuilder& b) { b.Cylinder({-1, -1, 0}, {1, 1, 0}, 1, 0.5f, WHITE); },
      [](MeshBuilder& b) { b.Cylinder({0, -1, 0}, {0, 1, 0}, 1, 0, WHITE); },
      [](MeshBuilder& b) { b.Ball({}, {1, 2, 1}, WHITE); },
      [&](MeshBuilder& b) { b.Extrude(wedge, -1, 1, WHITE); },
      [&](MeshBuilder& b) { b.Extrude(reversedWedge, -1, 1, WHITE); },
      [](MeshBuilder& b) { b.Append(*Cube()); },
  };
  const Vec3 center(5, 6, 7);
  for (size_t shape = 0; shape < shapes.size(); ++shape) {
    MeshBuilder builder;
    // Moved and turned off the axes, so that positions, normals and winding must all follow the
    // placement.
    const auto space = builder.At(center, Turn(130, 20));
    shapes[shape](builder);
    const SharedMesh mesh = builder.Build();
    Vec3 areaSum;
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
      const auto corner = [&](size_t n) { return mesh->vertices[mesh->indices[i + n]]; };
      // The cross product points where the winding faces, and its length is twice the triangle's
      // area.
      const Vec3 area = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
      const Vec3 normal(corner(0).normal[0], corner(0).normal[1], corner(0).normal[2]);
      EXPECT_GT(glm::dot(area, corner(0).position - center), 0) << "shape " << shape;
      // The stored normal may lean about 8 degrees from the face, which leaves room for rounded
      // shapes.
      EXPECT_GT(glm::dot(glm::normalize(area), glm::normalize(normal)), 0.99f) << "shape " << shape;
      areaSum += area;
    }
    // Over a closed surface the area vectors cancel out. A missing face would leave its own vector
    // as the remainder.
    EXPECT_TRUE(Near(areaSum, {})) << "shape " << shape;
  }
}

TEST(Camera, SeesOnlyWhatIsActiveInViewAndInRange) {
  TestEngine test;
  const Camera& camera = AddSpatial(test.root, "Camera", {0, 2, 0}, Turn(90)).node().Add<Camera>();
  const SharedMesh detailed = Cube(), plain = Cube();
  Transform& thing = AddMesh(test.root, "Thing", detailed, {}, {.range = 100, .farMesh = plain, .detailRange = 30});

  struct Case {
    Vec3 position;
    SharedMesh shown;
  };
  // The camera looks along +X. Within 30 the detailed mesh is drawn, up to 100 the plain one. The
  // last three are too far, behind, and about 63 degrees to the side; they leave the mesh null,
  // meaning nothing is drawn.
  for (const Case& c : {Case{{10, 0, 0}, detailed}, {{50, 0, 5}, plain}, {{120, 0, 0}}, {{-10, 0, 0}}, {{10, 0, 20}}}) {
    thing.localPosition = c.position;
    const MeshFrame frame = camera.See();
    EXPECT_EQ(frame.items.empty() ? nullptr : frame.items[0].mesh, c.shown) << c.position.x << ", " << c.position.z;
  }
  thing.localPosition = {10, 0, 0};
  thing.node().SetActive(false);
  EXPECT_TRUE(camera.See().items.empty());

  // Facing +X, the right-hand side is -Z, so this point falls in the right half.
  EXPECT_GT(camera.WorldToViewport({10, 2, -1}).x, 0.5f);
  // The third viewport component is the depth, and it survives the round trip as 7.
  EXPECT_TRUE(Near(camera.WorldToViewport(camera.ViewportToWorld({1, 0.25f}, 7)), {1, 0.25f, 7}));
}

TEST(Camera, SeesTheShadowOfSomethingOutOfView) {
  TestEngine test;
  const Camera& camera = AddSpatial(test.root, "Camera", {0, 2, 0}).node().Add<Camera>();
  AddMesh(test.root, "Balloon", Cube(), {0, 10, 0}, {.shadowRange = 50});
  test.root.AddChild("Air").Add<Environment>(Atmosphere{.towardSun = glm::normalize(Vec3(0, 1, -1))});

  const MeshFrame frame = camera.See();
  ASSERT_EQ(frame.items.size(), 1);
  EXPECT_EQ(frame.items[0].surface, Surface::Shadow);
  // The light falls as far forward as it falls down, so from a height of 10 it meets the ground 10
  // ahead.
  EXPECT_TRUE(Near(frame.items[0].toWorld[3], {0, 0, 10}));
}

TEST(Camera, LeavesOutWhatIsWhollyBehindAWall) {
  TestEngine test;
  // It looks south, where headings wrap round.
  const Camera& camera = AddSpatial(test.root, "Camera", {0, 2, 0}, Turn(180)).node().Add<Camera>();
  // Two walls meet at x = 0. Neither alone covers something behind the joint, so their cover has
  // to be joined.
  test.root.Add<Occluders>(std::vector<Bounds>{{{-4, 0, -22}, {0, 6, -20}}, {{0, 0, -22}, {4, 6, -20}}});
  Transform& thing = AddMesh(test.root, "Thing", Cube());

  struct Case {
    const char* where;
    Vec3 position;
    size_t seen;
  };
  // The wall's top is 4 above the eye at distance 20, so it hides up to about 2 + 8 = 10 at
  // distance 40. A cube centred at 9 tops out at 9.5 and is hidden; at 10 it reaches 10.5 and
  // shows. Sideways the limit is about 8, and the cube at 7.8 reaches 8.3.
  for (const Case& c : {Case{"behind the joint", {0, 1, -40}, 0},
                        {"just under the top", {3, 9, -40}, 0},
                        {"over the top", {3, 10, -40}, 1},
                        {"round the edge", {7.8f, 1, -40}, 1},
                        {"on the wall", {0, 3, -20}, 1}}) {
    thing.localPosition = c.position;
    EXPECT_EQ(camera.See().items.size(), c.seen) << c.where;
  }
}

}  // namespace
