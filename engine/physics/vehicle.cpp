/*
 * Rides a node on a Bullet ray-cast vehicle. Enabling builds a chassis from the hull and wheel
 * colliders and enters it in the physics world; disabling takes it out and destroys it. In
 * between, the controls become force, brake and steering for each wheel, and the pose that Bullet
 * computes is carried back to the node and its wheels. A wheel has the same index in `wheels` as
 * in Bullet's own list, so the two must be filled in the same order.
 */
#include "engine/physics/vehicle.h"

#include "engine/physics/bullet.h"
#include "engine/physics/physics_world.h"

namespace {

// The most that a tyre pushes along the road, as a share of the weight on it.
constexpr float TYRE_GRIP = 1.1f;
// Far more than any spring here is pressed, so that Bullet never caps one.
constexpr float SPRING_TRAVEL_CM = 200;

// Wheels feel only what is fixed, so that no vehicle climbs another.
struct GroundFeeler final : btVehicleRaycaster {
  explicit GroundFeeler(btCollisionWorld& world) : world(world) {}

  // Bullet tests the returned pointer for null to learn whether the wheel touches ground; the
  // details travel in `result`.
  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
    struct Hit final : btCollisionWorld::ClosestRayResultCallback {
      using ClosestRayResultCallback::ClosestRayResultCallback;
      // This replaces Bullet's test of groups and masks, so the role alone decides and the
      // vehicle's own hull is passed over.
      bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ColliderOf(*proxy).setup.role == Collider::Role::Fixed;
      }
    } hit(from, to);
    world.rayTest(from, to, hit);
    if (!hit.hasHit()) return nullptr;
    result.m_hitPointInWorld = hit.m_hitPointWorld;
    result.m_hitNormalInWorld = hit.m_hitNormalWorld.normalized();
    result.m_distFraction = hit.m_closestHitFraction;
    return &ColliderOf(*hit.m_collisionObject);
  }

  btCollisionWorld& world;
};

btVector3 InertiaOf(const btCollisionShape& shape, float mass) {
  btVector3 inertia;
  shape.calculateLocalInertia(mass, inertia);
  return inertia;
}

}  // namespace

// Bullet wants a body's origin at its centre of mass, so the hull hangs in a compound that shifts it.
struct Vehicle::Chassis {
  Chassis(const Vehicle& vehicle, Collider& hull, btDynamicsWorld& world)
      : transform(Transform::Of(vehicle.node())),
        hullShape(MakeShape(hull.setup)),
        motion(ToBullet(transform.PointToWorld(vehicle.centerOfMass), transform.Rotation())),
        body(vehicle.mass, &motion, &shape, InertiaOf(*hullShape, vehicle.mass)),
        feeler(world),
        wheels({}, &body, &feeler) {
    // The hull node's position counts here, but not its rotation. A hull centred at height 0.8
    // with the centre of mass at 0.5 hangs 0.3 above the body's origin.
    const Vec3 hullCenter = Transform::Of(hull.node()).localPosition + hull.setup.center;
    shape.addChildShape(ToBullet(hullCenter - vehicle.centerOfMass, NO_ROTATION), hullShape.get());
    body.setUserPointer(&hull);
    // Bullet would otherwise put a standing vehicle to sleep, and engine force does not wake a
    // body.
    body.setActivationState(DISABLE_DEACTIVATION);
    wheels.setCoordinateSystem(0, 1, 2);
  }

  // The spring is wound up by its share of the weight, so that the vehicle rests with each hub at its place.
  void AddWheel(const WheelCollider::Setup& wheel, Vec3 hub, float load) {
    btRaycastVehicle::btVehicleTuning tuning;
    // Bullet multiplies the spring and damper forces by the body's mass, so it is divided out
    // here: 35000 N/m under 1400 kg becomes 25.
    tuning.m_suspensionStiffness = wheel.spring * body.getInvMass();
    tuning.m_suspensionCompression = tuning.m_suspensionDamping = wheel.damper * body.getInvMass();
    tuning.m_maxSuspensionTravelCm = SPRING_TRAVEL_CM;
    tuning.m_maxSuspensionForce = BT_LARGE_FLOAT;
    tuning.m_frictionSlip = TYRE_GRIP;
    // With 1400 kg on four wheels, each bears 3433.5 N and presses a spring of 35000 N/m by 0.098
    // m. A suspension distance of 0.2 thus gives a rest length of 0.298, pressed back to 0.2 when
    // standing.
    btWheelInfo& added = wheels.addWheel(ToBullet(hub + axis::UP * wheel.suspensionDistance), ToBullet(-axis::UP),
                                         ToBullet(-axis::RIGHT), wheel.suspensionDistance + load / wheel.spring,
                                         wheel.radius, tuning, hub.z > 0);
    // Gives MoveNode a lift of 0 until a first ray has measured the spring.
    added.m_raycastInfo.m_suspensionLength = wheel.suspensionDistance;
  }

  // Members are built in this order: the body needs the motion state and the hull's inertia, and
  // the wheels need the body and the feeler. The compound is still empty when the body is made, so
  // the inertia comes from the hull shape itself.
  Transform& transform;
  std::unique_ptr<btCollisionShape> hullShape;
  btCompoundShape shape{false};
  btDefaultMotionState motion;
  btRigidBody body;
  GroundFeeler feeler;
  btRaycastVehicle wheels;
};

Vehicle::Vehicle(float mass) : mass(mass) {}

Vehicle::~Vehicle() = default;

// The velocity of the last step. The body's own already holds the springs' push against the next step's gravity.
Vec3 Vehicle::Velocity() const { return chassis ? FromBullet(chassis->body.getInterpolationLinearVelocity()) : Vec3(); }

void Vehicle::Shift(Vec3 worldOffset) {
  if (!chassis) return;
  chassis->body.translate(ToBullet(worldOffset));
  // Bullet derives the motion state from the interpolation pose, so this must move along with the
  // body.
  chassis->body.getInterpolationWorldTransform().getOrigin() += ToBullet(worldOffset);
}

// Does nothing without a chassis or when the state is unchanged.
void Vehicle::SetHeld(bool held) {
  if (!chassis || std::exchange(isHeld, held) == held) return;
  // Bullet's plain setter refuses to leave either of these two states, hence the forced one.
  chassis->body.forceActivationState(held ? DISABLE_SIMULATION : DISABLE_DEACTIVATION);
  if (held) {
    // Actions run even for a body whose simulation is disabled, so the springs would go on
    // changing the velocity that is to be kept.
    world->simulation->world.removeAction(&chassis->wheels);
  } else {
    world->simulation->world.addAction(&chassis->wheels);
  }
}

void Vehicle::OnEnable() {
  Collider* hull = node().GetInChildren<Collider>();
  wheels = node().GetAllInChildren<WheelCollider>();
  if (!hull || hull->setup.role != Collider::Role::Hull || wheels.empty()) Panic("A vehicle needs a hull and wheels.");

  world = PhysicsWorld::Of(node());
  btDynamicsWorld& dynamics = world->simulation->world;
  chassis = std::make_unique<Chassis>(*this, *hull, dynamics);
  const float load = mass * PhysicsWorld::GRAVITY / wheels.size();
  for (WheelCollider* wheel : wheels)
    chassis->AddWheel(wheel->setup, Transform::Of(wheel->node()).localPosition - centerOfMass, load);
  dynamics.addRigidBody(&chassis->body, SOLID_GROUP, SOLID_GROUP);
  dynamics.addAction(&chassis->wheels);
  world->vehicles.push_back(this);
}

void Vehicle::OnDisable() {
  if (world) {
    // Bullet holds bare pointers to the wheels and the body, so both must leave before the chassis
    // is destroyed. If the vehicle is held, its action is already out and this finds nothing to
    // remove.
    world->simulation->world.removeAction(&chassis->wheels);
    world->simulation->world.removeRigidBody(&chassis->body);
    std::erase(world->vehicles, this);
  }
  chassis.reset();
  isHeld = false;
}

void Vehicle::ApplyControls() {
  // Spinning up a disc takes as much as pushing half its mass along.
  float spinningMass = 0;
  for (const WheelCollider* wheel : wheels) spinningMass += wheel->setup.mass / 2;
  // With 1400 kg and four wheels of 20 kg, the wheels count as 40 kg and 1400 / 1440, or 97%, of
  // the force is left for the body.
  const float shareForBody = mass / (mass + spinningMass);

  for (int index = 0; index < std::ssize(wheels); ++index) {
    const WheelCollider& wheel = *wheels[index];
    // Positive drives, negative brakes. Bullet ignores the brake of a wheel that has engine force,
    // so the two are netted beforehand.
    const float force = (std::abs(wheel.motorTorque) - wheel.brakeTorque) / wheel.setup.radius * shareForBody;
    chassis->wheels.applyEngineForce(force > 0 ? std::copysign(force, wheel.motorTorque) : 0, index);
    // Bullet takes the brake as the greatest impulse in one step, not as a force.
    chassis->wheels.setBrake(force < 0 ? -force * Time::FIXED_STEP : 0, index);
    chassis->wheels.setSteeringValue(glm::radians(wheel.steerAngle), index);
  }
}

void Vehicle::MoveNode() {
  if (isHeld) return;
  const btTransform& pose = chassis->motion.m_graphicsWorldTrans;
  const Quat rotation = FromBullet(pose.getRotation());
  chassis->transform.SetRotation(rotation);
  // The pose is that of the centre of mass, so its turned offset is taken off to find the node's
  // origin.
  chassis->transform.SetPosition(FromBullet(pose.getOrigin()) - rotation * centerOfMass);

  // Spin follows the speed over the ground, so wheels never appear to slip. At 10 m/s, a frame of
  // 0.02 s rolls 0.2 m, which turns a wheel of radius 0.3 by about 38 degrees.
  const float rolled = glm::dot(Velocity(), rotation * axis::FORWARD) * Time::Delta();
  for (int index = 0; index < std::ssize(wheels); ++index) {
    WheelCollider& wheel = *wheels[index];
    const float springLength = chassis->wheels.getWheelInfo(index).m_raycastInfo.m_suspensionLength;
    const float travel = wheel.setup.suspensionDistance;
    // A spring shorter than at rest raises the hub: travel 0.2 and length 0.15 give a lift of
    // 0.05.
    wheel.lift = std::clamp(travel - springLength, -travel, travel);
    wheel.spin = std::fmod(wheel.spin + glm::degrees(rolled / wheel.setup.radius), 360.f);
  }
}
