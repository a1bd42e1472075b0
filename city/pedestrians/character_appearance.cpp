/*
 * Builds a jointed figure, dresses it and swings its limbs by sine waves. AddTo makes the joints
 * and the animator but no renderers, so the figure has no meshes until Randomize puts on an
 * outfit. The limbs hang from the trunk and follow its scale, turn and bounce; the animator never
 * writes the scale, so the size set by RecalculateShapes lasts.
 */
#include "city/pedestrians/character_appearance.h"

#include "city/plan/city_plan.h"
#include "engine/core/random.h"

namespace {

constexpr float DETAIL_RANGE = 34, SHADOW_RANGE = 30, RANGE = 100;
// Radians of the walking cycle a second; a step is half a cycle.
constexpr float CADENCE = 5.6f;
constexpr float LEG_SWING = 26, ARM_SWING = 22, ARM_SPREAD = 6, IDLE_SWAY = 7;
constexpr float BOUNCE = 0.035f;
constexpr Seconds STRIDE_EASING = 0.25f;

// Reuses the renderer of an earlier outfit. A joint without a far mesh has a range of 35, just
// past the detail range; one with a far mesh has 100.
void Dress(Transform& joint, SharedMesh mesh, SharedMesh farMesh) {
  auto& renderer = joint.node().GetOrAdd<MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.options = {.range = farMesh ? RANGE : DETAIL_RANGE + 1,
                      .shadowRange = SHADOW_RANGE,
                      .shadowHeight = StreetSection::PAVEMENT_HEIGHT,
                      .farMesh = farMesh,
                      .detailRange = DETAIL_RANGE};
}

}  // namespace

// A phase of 0 means not yet drawn. Later enabling keeps the phase, so the limbs go on from the
// pose they held.
void CharacterAnimator::OnEnable() {
  // Out of step with everybody else.
  if (phase == 0) phase = Random::Shared().Between(1, 100);
}

void CharacterAnimator::Update() {
  // The largest change of stride in this frame: going from 0 to 1 takes a quarter of a second, or
  // five frames of 0.05 seconds.
  const float most = Time::Delta() / STRIDE_EASING;
  stride += glm::clamp(Speed - stride, -most, most);
  phase += CADENCE * Time::Delta();
  const float swing = std::sin(phase) * stride, sway = std::sin(phase * 0.17f) * (1 - stride);
  // Squared, the swing lowers the trunk once a step, most when the legs are farthest apart.
  joints.trunk.localPosition.y = -BOUNCE * swing * swing;
  joints.trunk.localRotation = Turn(IDLE_SWAY * sway);
  for (int i = 0; i < 2; ++i) {
    const float side = i == 0 ? -1 : 1;
    joints.legs[i]->localRotation = Turn(0, side * LEG_SWING * swing);
    // An arm goes against the leg on its side: at full stride and a swing of 1, the left leg gets
    // -26 and the left arm 22.
    joints.arms[i]->localRotation = Turn(0, -side * (ARM_SWING * swing + IDLE_SWAY * sway), side * ARM_SPREAD);
  }
}

CharacterAppearance& CharacterAppearance::AddTo(Node& node, Figure figure, std::shared_ptr<Wardrobe> wardrobe) {
  Transform& trunk = AddSpatial(node, "Figure");
  const auto pair = [&](const char* name, Vec3 right) {
    return std::array{&AddSpatial(trunk.node(), name, right * Vec3(-1, 1, 1)), &AddSpatial(trunk.node(), name, right)};
  };
  auto& animator = trunk.node().Add<CharacterAnimator>(
      CharacterAnimator::Joints{trunk, pair("Arm", Outfit::SHOULDER), pair("Leg", Outfit::HIP)});
  return node.Add<CharacterAppearance>(figure, std::move(wardrobe), animator);
}

void CharacterAppearance::Randomize() {
  Random& random = Random::Shared();
  outfit = random.Next(Wardrobe::OUTFITS);
  height = random.Between(0.92f, 1.08f) * (figure == Figure::Woman ? 0.95f : 1);
  build = random.Between(0.88f, 1.25f);
  RecalculateShapes();
  RecalculateLOD();
}

// Build widens without adding height: 1.25 at a height of 1.08 gives 1.35 across and 1.08 up.
void CharacterAppearance::RecalculateShapes() { animator.joints.trunk.localScale = Vec3(build, 1, build) * height; }

void CharacterAppearance::RecalculateLOD() {
  const Outfit& worn = wardrobe->Get(figure, outfit);
  Dress(animator.joints.trunk, worn.trunk, worn.farTrunk);
  for (Transform* arm : animator.joints.arms) Dress(*arm, worn.arm, nullptr);
  for (Transform* leg : animator.joints.legs) Dress(*leg, worn.leg, worn.farLeg);
}
