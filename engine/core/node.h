// The tree that scenes are made of. A parent owns its children and a node its components; all else holds handles.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/rect.h"

class Scene;

class Node final : public Object {
 public:
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  Node& AddChild(std::string childName, const Rect& childRect = {});

  // On an active node of a scene that is already awake, the component is created and enabled before this returns.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  // The first component of that type; null when there is none.
  template <class T>
  T* Get() const {
    for (const auto& component : ownComponents)
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  // Searches this node and then its ancestors.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parentNode ? found : parentNode->GetInParents<T>();
  }
  // These search this node and then its descendants, depth first, inactive ones included.
  template <class T>
  T* GetInChildren() {
    Node* found = FindIf([](const Node& node) { return node.Get<T>() != nullptr; });
    return found ? found->Get<T>() : nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() {
    std::vector<T*> all;
    FindIf([&](const Node& node) {
      if (T* match = node.Get<T>()) all.push_back(match);
      return false;
    });
    return all;
  }
  Node* Find(std::string_view wanted);
  Node* FindIf(const std::function<bool(const Node&)>& matches);

  Scene& scene() const { return *ownScene; }
  Node* parent() const { return parentNode; }
  const std::vector<std::unique_ptr<Node>>& children() const { return ownChildren; }
  const std::vector<std::unique_ptr<Component>>& components() const { return ownComponents; }
  bool IsWithin(const Node& ancestor) const;

  // Becomes the last child, which is drawn in front, and keeps its rect.
  void SetParent(Node& newParent);
  // The same, but stays where it is on the screen.
  void SetParentKeepingPlace(Node& newParent);
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void BringToFront() { SetSiblingIndex(parentNode->ownChildren.size() - 1); }

  void SetActive(bool value);
  bool IsActiveSelf() const { return activeSelf; }
  // Active, as are all its ancestors, in a scene that is awake.
  bool IsActive() const { return active; }

  // The node lives on until the end of the frame.
  void Destroy();
  // Hides them at once and destroys them at the end of the frame.
  void DestroyChildren();

  // Local space has its origin at the pivot; world space is the window's pixels from its lower left corner. Whatever
  // depends on a layout is as of the last layout pass.
  Vec2 Size() const { return SizeIn(parentNode ? parentNode->Size() : Vec2()); }
  Box LocalBox() const { return BoxOf(Size()); }
  Affine ToWorld() const;
  Box WorldBox() const { return ToWorld().Bounds(LocalBox()); }
  Vec2 WorldPosition() const { return ToWorld().origin; }
  void SetWorldPosition(Vec2 world);
  Vec2 WorldToLocal(Vec2 world) const { return ToWorld().Inverse()(world); }
  bool ContainsWorldPoint(Vec2 world) const;

  // The same arithmetic for passes that walk down the tree and already know the parent's box.
  Vec2 SizeIn(Vec2 parentSize) const;
  Box BoxOf(Vec2 size) const { return {-size * rect.pivot, size * (1.f - rect.pivot)}; }
  Affine ToParent(const Box& parentBox) const;

  std::string name;
  Rect rect;
  // Written by the layout pass: the place that the parent's layout gave, in the parent's space, and the content's size.
  std::optional<Box> slot;
  Vec2 contentSize;

 private:
  friend class Engine;
  friend class Scene;

  Node(Scene& scene, Node* parent, std::string name, const Rect& rect);

  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Detach();
  void RefreshActivity();
  void SpreadActivity(bool parentActive, std::vector<Component*>& affected);

  Scene* ownScene;
  Node* parentNode;
  std::vector<std::unique_ptr<Component>> ownComponents;
  std::vector<std::unique_ptr<Node>> ownChildren;
  bool activeSelf = true;
  bool active = false;
};

class Scene final : public Object {
 public:
  explicit Scene(std::string name);

  Node& root() const { return *rootNode; }
  // The length of this frame on that clock.
  Seconds Delta(TimeBase base) const;

  const std::string name;
  // The scene's game or ride clears this while it is not in play, which holds every wait and tween on `TimeBase::Play`.
  bool playing = true;

 private:
  friend class Engine;
  friend class Node;

  bool awake = false;
  std::unique_ptr<Node> rootNode;
};
