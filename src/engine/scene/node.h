#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/affine.h"
#include "engine/scene/anchoring.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace peel {

/// Whether a search also looks at inactive nodes.
enum class Search { ActiveOnly, IncludeInactive };

/// What stays the same when a node changes parent.
enum class Keep { WorldPose, LocalPose };

/// One object of a scene: a place in the tree, a pose, and the components that make it something.
/// Every node also has a rectangle anchored in its parent's; outside the interface it has no size,
/// and the anchored position is simply the local one. y points up, angles are degrees
/// anticlockwise.
class Node final : public Object {
 public:
  ~Node() override;

  // ---- Identity

  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }
  /// The names from the scene down, joined by "/".
  std::string Path() const;

  const std::string& Tag() const { return tag; }
  void SetTag(std::string_view newTag) { tag = newTag; }

  /// A new child starts on its parent's layer.
  Layer GetLayer() const { return layer; }
  void SetLayer(Layer newLayer) { layer = newLayer; }
  void SetLayerOfSubtree(Layer newLayer);

  // ---- Activity and lifetime

  /// The node's own switch, and whether all its ancestors' are on as well.
  bool IsActive() const { return isActive; }
  bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
  void SetActive(bool active);

  /// Destroys the node and all below it at the frame's destruction point.
  void Destroy();
  /// Runs the destroy steps and empties every handle now. The memory lasts until that same point,
  /// so this too is safe from the node's own code.
  void DestroyNow();
  void DestroyChildren();
  /// True from the first destroy step of its subtree on.
  bool IsBeingDestroyed() const { return isBeingDestroyed; }

  // ---- The tree

  Node& AddChild(std::string childName);
  Node& AddChild(std::string childName, const Anchoring& childAnchoring);

  /// A copy of this subtree as the last child of `newParent`, in the same local pose. Refs between
  /// its parts point to their copies. Throws if one of its components cannot be copied.
  Node& Copy(Node& newParent) const;

  /// Null for the root of a scene.
  Node* Parent() const { return parent; }
  /// The root of the node's scene, which bears the scene's name.
  Node& Root();
  void SetParent(Node& newParent, Keep keep = Keep::WorldPose);
  /// True for the node itself too.
  bool IsWithin(const Node& ancestor) const;

  /// In sibling order. Adding, moving or removing a child invalidates the span.
  std::span<const std::unique_ptr<Node>> Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  Node& Child(int index) const { return *children.at(static_cast<size_t>(index)); }
  /// The descendant at a path of names such as "window/title", active or not.
  Ref<Node> FindChild(std::string_view path) const;

  /// The world's structure count (`World::StructureVersion`) when this node was made or something
  /// in its subtree last changed: a node or component added, removed or moved, or a node switched
  /// on or off. A walk of the subtree cached at a later count still holds.
  uint64_t SubtreeStamp() const { return subtreeStamp; }

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

  // ---- Components

  /// Constructs a component here. It wakes at once, unless the node is inactive or a batch is open.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), CopierOf<T>());
    return added;
  }

  /// In the order added. Adding or removing one invalidates the span.
  std::span<const std::unique_ptr<Component>> Components() const { return components; }

  /// The first component that is a `T`, or null. `T` may be an interface.
  template <class T>
  T* Find() const {
    for (const auto& component : components) {
      if (T* found = As<T>(*component)) return found;
    }
    return nullptr;
  }
  /// Like Find, but throws when there is none.
  template <class T>
  T& Get() const {
    if (T* found = Find<T>()) return *found;
    ThrowMissing(typeid(T));
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Find<T>();
    return found ? *found : Add<T>();
  }

  /// Searches this node, then its ancestors, active or not.
  template <class T>
  T* FindInParents() const {
    T* found = Find<T>();
    return found || !parent ? found : parent->FindInParents<T>();
  }
  /// Searches this node, then the active (or all) nodes below it, depth first.
  template <class T>
  T* FindInChildren(Search search = Search::ActiveOnly) const {
    T* found = Find<T>();
    for (auto child = children.begin(); !found && child != children.end(); ++child) {
      if ((*child)->IsSearched(search)) found = (*child)->template FindInChildren<T>(search);
    }
    return found;
  }
  /// Every match of that same search.
  template <class T>
  std::vector<Ref<T>> FindAllInChildren(Search search = Search::ActiveOnly) const {
    std::vector<Ref<T>> found;
    CollectInto(found, search);
    return found;
  }

  // ---- Pose in the parent

  Vec2 LocalPosition() const { return localPosition; }
  void SetLocalPosition(Vec2 position);
  float Rotation() const { return rotation; }
  void SetRotation(float degrees);
  Vec2 Scale() const { return scale; }
  void SetScale(Vec2 newScale);
  void SetScale(float uniform) { SetScale(Vec2(uniform)); }
  /// Turns about the x and the y axis, which show as foreshortening: a card being flipped.
  Vec2 Tilt() const { return tilt; }
  void SetTilt(Vec2 degrees);
  /// Distance from the viewer. It only decides between things of equal sorting order.
  float Depth() const { return depth; }
  void SetDepth(float newDepth);

  // ---- Pose in the world

  const Affine& WorldTransform() const {
    if (isWorldStale) RefreshWorld();
    return world;
  }
  Vec2 WorldPosition() const { return WorldTransform().origin; }
  void SetWorldPosition(Vec2 position);
  float WorldRotation() const;
  void SetWorldRotation(float degrees);
  /// The product of the scales from the root down.
  Vec2 WorldScale() const;
  float WorldDepth() const;
  Vec2 ToWorld(Vec2 localPoint) const { return WorldTransform().Apply(localPoint); }
  Vec2 ToLocal(Vec2 worldPoint) const { return WorldTransform().Inverse().Apply(worldPoint); }
  /// Changes whenever the world transform may have, for those who cache what follows from it.
  uint32_t WorldVersion() const;

  // ---- The rectangle

  const Anchoring& GetAnchoring() const { return anchoring; }
  void SetAnchoring(const Anchoring& newAnchoring);
  Vec2 AnchoredPosition() const { return anchoring.position; }
  void SetAnchoredPosition(Vec2 position);
  Vec2 SizeDelta() const { return anchoring.sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return anchoring.pivot; }
  void SetPivot(Vec2 pivot);
  /// Places the lower left and upper right corners, each from its anchor.
  void SetOffsets(Vec2 min, Vec2 max);

  Vec2 Size() const { return size; }
  /// Gives it this size, whatever its anchors.
  void SetSize(Vec2 newSize);
  Rect LocalRect() const { return Rect::FromCorner(-anchoring.pivot * size, size); }
  Rect WorldRect() const { return WorldTransform().Apply(LocalRect()); }
  /// Bottom left, top left, top right, bottom right.
  std::array<Vec2, 4> WorldCorners() const;

 private:
  friend class World;

  explicit Node(std::string name);
  Node(const Node& original);

  template <class T>
  static Component::Copier CopierOf() {
    if constexpr (std::is_copy_constructible_v<T>) {
      return [](const Component& original) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(original));
      };
    }
    return nullptr;
  }

  /// The component as a `T`, or null. The kinds that every canvas asks about in every frame
  /// answer for themselves, which is much cheaper than a cast.
  template <class T>
  static T* As(Component& component) {
    using Kind = std::remove_const_t<T>;
    if constexpr (std::is_same_v<Kind, Canvas>) {
      return component.AsCanvas();
    } else if constexpr (std::is_same_v<Kind, CanvasModifier>) {
      return component.AsCanvasModifier();
    } else if constexpr (std::is_same_v<Kind, Graphic>) {
      return component.AsGraphic();
    } else {
      return dynamic_cast<T*>(&component);
    }
  }

  template <class T>
  void CollectInto(std::vector<Ref<T>>& found, Search search) const {
    for (const auto& component : components) {
      if (T* match = As<T>(*component)) found.emplace_back(match);
    }
    for (const auto& child : children) {
      if (child->IsSearched(search)) child->CollectInto(found, search);
    }
  }

  /// Calls `visit` on this node and all below it, parents first. It must not change the tree.
  template <class Visit>
  void ForSubtree(const Visit& visit) {
    visit(*this);
    for (const auto& child : children) child->ForSubtree(visit);
  }

  bool IsSearched(Search search) const { return isActive || search == Search::IncludeInactive; }
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  void Attach(std::unique_ptr<Component> component, Component::Copier copier);
  void Remove(Component& component);
  void Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void ReserveCopies(CopyScope& scope) const;
  void SynchronizeActivity();
  void InheritActivity();
  void Notify(void (Component::*hook)());
  void NotifyChildrenChanged();
  /// Stamps this node and its ancestors with a new structure count.
  void MarkSubtreeChanged();

  Rect ParentRect() const { return parent ? parent->LocalRect() : Rect{}; }
  void RefreshRect(bool hasPivotMoved = false);
  void MarkWorldStale();
  void RefreshWorld() const;

  std::string name;
  std::string tag;
  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;

  Anchoring anchoring;
  Vec2 size{0};           // Follows from the anchoring,
  Vec2 localPosition{0};  // and so does this.
  Vec2 scale{1};
  Vec2 tilt{0};
  float rotation = 0;
  float depth = 0;

  mutable Affine world;
  mutable float worldDepth = 0;
  mutable uint32_t worldVersion = 0;
  mutable bool isWorldStale = true;  // If so, it is stale in all descendants too.

  /// Counts every change of structure in the program; nodes belong to the main thread.
  static inline uint64_t structureCount = 0;

  Layer layer;
  bool isActive = true;
  bool isActiveInHierarchy = true;
  bool isBeingDestroyed = false;
  uint64_t subtreeStamp;
};

/// A parameter that takes a node, any component (standing for its node), or a handle to either.
class AnyNode {
 public:
  AnyNode(Node& node) : node(&node) {}
  AnyNode(const Component& component) : node(&component.GetNode()) {}
  template <std::derived_from<Object> T>
  AnyNode(T* object) : AnyNode(*Ref<T>(object)) {}
  template <class T>
  AnyNode(const Ref<T>& ref) : AnyNode(*ref) {}

  Node& operator*() const { return *node; }
  Node* operator->() const { return node; }

 private:
  Node* node;
};

}  // namespace peel
