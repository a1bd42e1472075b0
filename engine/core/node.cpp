#include "engine/core/node.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"

Node::Node(Scene& scene, Node* parent, std::string name, const Rect& rect)
    : name(std::move(name)), rect(rect), ownScene(&scene), parentNode(parent), active(parent && parent->active) {}

Node& Node::AddChild(std::string childName, const Rect& childRect) {
  return *ownChildren.emplace_back(new Node(*ownScene, this, std::move(childName), childRect));
}

void Node::Attach(std::unique_ptr<Component> component) {
  component->owner = this;
  component->buildOrder = Engine::Current().componentsBuilt++;
  ownComponents.emplace_back(std::move(component))->CatchUp();
}

Node* Node::Find(std::string_view wanted) {
  return FindIf([&](const Node& node) { return node.name == wanted; });
}

Node* Node::FindIf(const std::function<bool(const Node&)>& matches) {
  if (matches(*this)) return this;
  for (const auto& child : ownChildren)
    if (Node* found = child->FindIf(matches)) return found;
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parentNode && parentNode->IsWithin(ancestor));
}

std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parentNode->ownChildren;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Node::SetParent(Node& newParent) {
  if (newParent.IsWithin(*this)) Panic("A node cannot be moved under itself.");
  newParent.ownChildren.push_back(Detach());
  parentNode = &newParent;
  slot.reset();
  RefreshActivity();
}

void Node::SetParentKeepingPlace(Node& newParent) {
  const Vec2 place = WorldPosition();
  if (slot) rect.size = Size();
  SetParent(newParent);
  SetWorldPosition(place);
}

size_t Node::SiblingIndex() const {
  const auto& siblings = parentNode->ownChildren;
  return std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin();
}

void Node::SetSiblingIndex(size_t index) {
  auto& siblings = parentNode->ownChildren;
  std::unique_ptr<Node> self = Detach();
  siblings.insert(siblings.begin() + std::min(index, siblings.size()), std::move(self));
}

void Node::SetActive(bool value) {
  if (std::exchange(activeSelf, value) != value) RefreshActivity();
}

void Node::Destroy() { Engine::Current().doomedNodes.emplace_back(this); }

void Node::DestroyChildren() {
  std::vector<Node*> all;
  for (const auto& child : ownChildren) all.push_back(child.get());
  for (Node* child : all) {
    child->SetActive(false);
    child->Destroy();
  }
}

void Node::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(parentNode ? parentNode->active : ownScene->awake, affected);
  std::ranges::sort(affected, {}, &Component::buildOrder);
  if (!active)
    for (Component* component : affected) component->StopAllRoutines();
  for (Component* component : affected) component->CatchUp();
}

void Node::SpreadActivity(bool parentActive, std::vector<Component*>& affected) {
  if (parentNode) ownScene = parentNode->ownScene;
  const bool wasActive = std::exchange(active, parentActive && activeSelf);
  if (wasActive != active)
    for (const auto& component : ownComponents) affected.push_back(component.get());
  for (const auto& child : ownChildren) child->SpreadActivity(active, affected);
}

Vec2 Node::SizeIn(Vec2 parentSize) const {
  if (slot) return slot->Size();
  Vec2 size = rect.size + (rect.anchorMax - rect.anchorMin) * parentSize;
  for (int axis : {0, 1})
    if (rect.IsAuto(axis)) size[axis] = contentSize[axis];
  return size;
}

Affine Node::ToParent(const Box& parentBox) const {
  const Vec2 base = slot ? slot->At(rect.pivot) : parentBox.At(glm::mix(rect.anchorMin, rect.anchorMax, rect.pivot));
  if (rect.rotation == 0) return {{rect.scale.x, 0}, {0, rect.scale.y}, base + rect.position};
  const float cos = std::cos(glm::radians(rect.rotation)), sin = std::sin(glm::radians(rect.rotation));
  return {Vec2(cos, sin) * rect.scale.x, Vec2(-sin, cos) * rect.scale.y, base + rect.position};
}

Affine Node::ToWorld() const {
  return parentNode ? parentNode->ToWorld() * ToParent(parentNode->LocalBox()) : ToParent({});
}

void Node::SetWorldPosition(Vec2 world) {
  rect.position += parentNode->WorldToLocal(world) - ToParent(parentNode->LocalBox()).origin;
}

bool Node::ContainsWorldPoint(Vec2 world) const {
  const Affine toWorld = ToWorld();
  return toWorld.Determinant() != 0 && LocalBox().Contains(toWorld.Inverse()(world));
}

Scene::Scene(std::string sceneName) : name(std::move(sceneName)), rootNode(new Node(*this, nullptr, name, {})) {}

Seconds Scene::Delta(TimeBase base) const {
  if (base == TimeBase::Real) return Time::RealDelta();
  return base == TimeBase::Play && !playing ? 0 : Time::Delta();
}
