// How a pedestrian looks and moves its limbs.
#pragma once

#include "city/pedestrians/wardrobe.h"
#include "engine/spatial/mesh_renderer.h"

// Swings the limbs of a walker, and lets one who stands sway a little. Disabled, it holds the pose.
class CharacterAnimator final : public Component {
 public:
  struct Joints {
    Transform& trunk;
    // Left, then right.
    std::array<Transform*, 2> arms, legs;
  };

  explicit CharacterAnimator(const Joints& joints) : joints(joints) {}

  const Joints joints;
  // 0 standing, 1 walking.
  float Speed = 0;

 private:
  void OnEnable() override;
  void Update() override;

  // Follows `Speed`, so that a stride dies down and is not cut off.
  float stride = 0;
  float phase = 0;
};

class CharacterAppearance final : public Component {
 public:
  // Gives the node a figure under it, with its animator.
  static CharacterAppearance& AddTo(Node& node, Figure figure, std::shared_ptr<Wardrobe> wardrobe);
  CharacterAppearance(Figure figure, std::shared_ptr<Wardrobe> wardrobe, CharacterAnimator& animator)
      : figure(figure), wardrobe(std::move(wardrobe)), animator(animator) {}

  // Draws an outfit, a height and a build, and shows them.
  void Randomize();
  // Brings the figure to `height` and `build`.
  void RecalculateShapes();
  // Puts on the outfit's meshes, those for near and those for far.
  void RecalculateLOD();
  std::array<CharacterAnimator*, 1> Animators() const { return {&animator}; }

  int outfit = 0;
  // Relative to the standard figure.
  float height = 1, build = 1;

 private:
  Figure figure;
  std::shared_ptr<Wardrobe> wardrobe;
  CharacterAnimator& animator;
};
