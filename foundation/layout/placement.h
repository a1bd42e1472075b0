// Components that put their node in its place, most of them each time it is enabled.
#pragma once

#include <string>

#include "engine/core/node.h"

// Lowers its bottom edge by the height of the first active node under its parent whose name holds `targetName`.
class BottomRectMimic final : public Component {
 public:
  explicit BottomRectMimic(std::string targetName) : targetName(std::move(targetName)) {}

 private:
  void OnEnable() override;

  std::string targetName;
};

// Moves under another parent, and stays where it is on the screen.
class ParentToObjectWhenEnabled final : public Component {
 public:
  explicit ParentToObjectWhenEnabled(Node& parent) : parent(parent) {}

 private:
  void OnEnable() override;

  Handle<Node> parent;
};

// Sets the world position of a node in 3D, and the anchored position of any other.
class TransformSetterWhenEnabled final : public Component {
 public:
  explicit TransformSetterWhenEnabled(Vec3 pos) : pos(pos) {}

 private:
  void OnEnable() override;

  Vec3 pos;
};

// Actions for an event to run.
class UIRectModifier final : public Component {
 public:
  // Four insets separated by commas. Any other text is logged and changes nothing.
  void SetRect(std::string_view leftRightTopBottom) const;
  void SetLocalScale(float scale) const { node().rect.scale = Vec2(scale); }
};
