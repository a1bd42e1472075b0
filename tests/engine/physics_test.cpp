/*
 * Checks ray and sphere queries, trigger entries and a wheeled vehicle by stepping a test engine
 * and reading back the result. Colliders sit on nodes under the engine's root, and the world is
 * looked up from that same root. The vehicle tests extend the same fixture with a ground, a hull
 * and four wheels, then run for whole seconds and compare within tolerances.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"
#include "engine/physics/vehicle.h"
#include "tests/support/test_engine.h"

namespace {

using Role = Collider::Role;

class PhysicsTest : public testing::Test {
 protected:
  Collider& AddCube(Vec3 position, PhysicsLayer layer, Role role = Role::Marker) {
    return AddSpatial(t.root, "Cube", position)
        .node()
        .Add<Collider>(Collider::Setup{Collider::BoxShape{Vec3(1)}, {}, layer, role});
  }

  TestEngine t;
  PhysicsWorld& world = PhysicsWorld::Of(t.root);
};

TEST_F(PhysicsTest, ARayFindsTheNearestActiveColliderOfItsLayersWithinReach) {
  Collider& near = AddCube({0, 0, 3}, 1);
  Collider& far = AddCube({0, 0, 6}, 2);
  EXPECT_EQ(&world.Raycast({}, axis::FORWARD, 10)->collider, &near);
  // The cubes are 1 wide, so the far one's front face lies at 6 - 0.5 = 5.5.
  EXPECT_NEAR(world.Raycast({}, axis::FORWARD, 10, MaskOf(2))->distance, 5.5f, 0.02f);
  // The nearest face is at 2.5, beyond a reach of 2.
  EXPECT_FALSE(world.Raycast({}, axis::FORWARD, 2));

  near.node().SetActive(false);
  EXPECT_EQ(&world.Raycast({}, axis::FORWARD, 10)->collider, &far);
  Transform::Of(far.node()).SetPosition({6, 0, 0});
  t.Step();
  EXPECT_FALSE(world.Raycast({}, axis::FORWARD, 10));
  EXPECT_TRUE(world.Raycast({}, axis::RIGHT, 10));
}

TEST_F(PhysicsTest, ASphereOverlapsWhatItTouchesOnItsLayers) {
  Collider& touched = AddCube({1.4f, 0, 0}, 3);
  // Its nearest edge passes (0.9, 0.9), about 1.27 from the centre, so a radius of 1 misses it
  // although the bounding boxes overlap.
  AddCube({1.4f, 0, 1.4f}, 3);
  AddCube({0, 0, 0}, 1);
  EXPECT_EQ(world.OverlapSphere({}, 1, MaskOf(3)), std::vector{&touched});
}

TEST_F(PhysicsTest, ATriggerReportsEachEntryOnce) {
  int entries = 0;
  AddCube({}, 0, Role::Trigger).e_OnTriggerEnter.Add(t.listener, [&] { ++entries; });
  Transform& visitor = Transform::Of(AddCube({5, 0, 0}, 0).node());
  // Centres less than 1 apart overlap. Going from 0.8 to 0.2 stays inside and adds nothing;
  // leaving to 5 and returning at -0.8 is the second entry.
  for (auto [x, expected] : {std::pair{5.f, 0}, {0.8f, 1}, {0.2f, 1}, {5.f, 1}, {-0.8f, 2}}) {
    visitor.SetPosition({x, 0, 0});
    t.Step(3);
    EXPECT_EQ(entries, expected) << x;
  }
}

class VehicleTest : public PhysicsTest {
 protected:
  VehicleTest() {
    t.root.AddChild("Ground").Add<Collider>(Collider::Setup{.shape = Collider::GroundShape{}, .role = Role::Fixed});
    car.node().AddChild("Hull").Add<Collider>(
        Collider::Setup{Collider::BoxShape{{1.8f, 1, 4}}, {0, 0.8f, 0}, 2, Role::Hull});
    // The front pair comes first, so wheels[0] and wheels[1] are the ones the tests drive and
    // steer.
    for (Vec2 hub : {Vec2{0.8f, 1.3f}, {-0.8f, 1.3f}, {0.8f, -1.3f}, {-0.8f, -1.3f}})
      wheels.push_back(&AddSpatial(car.node(), "Wheel", {hub.x, 0.33f, hub.y})
                            .node()
                            .Add<WheelCollider>(WheelCollider::Setup{0.33f, 25000, 1500, 0.05f, 1500}));
    vehicle = &car.node().Add<Vehicle>(4000);
  }

  Transform& car = AddSpatial(t.root, "Car");
  std::vector<WheelCollider*> wheels;
  Vehicle* vehicle;
};

TEST_F(VehicleTest, RestsOnItsWheelsThenDrivesSteersAndBrakes) {
  t.RunFor(2);
  EXPECT_LT(glm::length(car.Position()), 0.02f);
  // The hull is 4 long, so its front stands at z = 2, which is 3 from the ray's start.
  EXPECT_NEAR(world.Raycast({0, 0.5f, 5}, -axis::FORWARD, 10)->distance, 3, 0.05f);

  wheels[0]->motorTorque = wheels[1]->motorTorque = 2000;
  t.RunFor(2);
  EXPECT_NEAR(vehicle->Velocity().z, 3.46f, 0.2f);
  wheels[0]->steerAngle = wheels[1]->steerAngle = 20;
  t.RunFor(1);
  EXPECT_GT(car.Heading(), 20);

  for (WheelCollider* wheel : wheels) wheel->brakeTorque = 8000;
  t.RunFor(1.5);
  EXPECT_LT(glm::length(vehicle->Velocity()), 0.05f);
  EXPECT_GT(car.Up().y, 0.999f);
}

TEST_F(VehicleTest, AHeldVehicleStandsAndGoesOnAtItsOldSpeed) {
  wheels[0]->motorTorque = wheels[1]->motorTorque = 2000;
  t.RunFor(2);
  const Vec3 position = car.Position(), velocity = vehicle->Velocity();
  vehicle->SetHeld(true);
  t.RunFor(3);
  // Exact equality, although the motor torque is still set while the vehicle is held.
  EXPECT_EQ(car.Position(), position);
  vehicle->SetHeld(false);
  t.Step();
  EXPECT_NEAR(vehicle->Velocity().z, velocity.z, 0.1f);
  // One step's travel fits in 0.2; making up for the three held seconds would not.
  EXPECT_NEAR(car.Position().z, position.z, 0.2f);
}

}  // namespace
