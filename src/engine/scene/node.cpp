/*
 * Keeps the tree of nodes, in which a parent owns its children and components and a child points
 * back without owning. Moves go through Detach and Adopt, which stamp the ancestors so that cached
 * walks can be told from current ones. A change of activity first settles the flags, queueing the
 * affected components in the World, and their steps follow. What is destroyed is detached into the
 * World's graveyard rather than freed on the spot, because its own code may still be running.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/type_name.h"
#include "engine/scene/world.h"

namespace peel {
namespace {

template <class T>
auto FindOwned(std::vector<std::unique_ptr<T>>& list, const T& item) {
  return std::find_if(list.begin(), list.end(), [&](auto& each) { return each.get() == &item; });
}

template <class T>
std::unique_ptr<T> TakeOwned(std::vector<std::unique_ptr<T>>& list, const T& item) {
  // The item must be in the list: the result of the search is dereferenced unchecked.
  const auto place = FindOwned(list, item);
  std::unique_ptr<T> taken = std::move(*place);
  list.erase(place);
  return taken;
}

}  // namespace

Node::Node(std::string name) : name(std::move(name)), subtreeStamp(++structureCount) {}

// The copy starts as inactive in the hierarchy, whatever the original was. Copy later calls
// SynchronizeActivity, which then sees a change and queues the components; starting from true, it
// would return early and they would never wake.
Node::Node(const Node& original)
    : Object(original),
      name(original.name),
      tag(original.tag),
      anchoring(original.anchoring),
      size(original.size),
      localPosition(original.localPosition),
      scale(original.scale),
      tilt(original.tilt),
      rotation(original.rotation),
      depth(original.depth),
      layer(original.layer),
      isActive(original.isActive),
      isActiveInHierarchy(false),
      subtreeStamp(++structureCount) {
  for (const auto& component : original.components) {
    Component& copy = *components.emplace_back(component->copier(*component));
    copy.node = this;
    // Passed on so that the copy can itself be copied; Component's copy constructor carries over
    // only isEnabled.
    copy.copier = component->copier;
  }
  for (const auto& child : original.children) {
    children.emplace_back(new Node(*child))->parent = this;
  }
}

Node::~Node() = default;

std::string Node::Path() const { return parent ? parent->Path() + "/" + name : name; }

void Node::SetLayerOfSubtree(Layer newLayer) {
  ForSubtree([newLayer](Node& node) { node.layer = newLayer; });
}

void Node::SetActive(bool active) {
  if (std::exchange(isActive, active) == active) return;
  SynchronizeActivity();
  if (parent) parent->NotifyChildrenChanged();
}

// All the flags are settled before any step runs, so that each step sees a consistent tree.
void Node::SynchronizeActivity() {
  World::Batch batch;
  InheritActivity();
}

void Node::InheritActivity() {
  const bool shouldBeActive = isActive && (!parent || parent->isActiveInHierarchy);
  // A node's flag depends only on its own switch and its parent's flag, so if this one is
  // unchanged, nothing below can change either. Switching on a node under an inactive parent stops
  // here.
  if (std::exchange(isActiveInHierarchy, shouldBeActive) == shouldBeActive) return;
  for (const auto& component : components) World::Get().unsynchronized.emplace_back(*component);
  for (const auto& child : children) child->InheritActivity();
}

void Node::Destroy() { World::Get().doomedNodes.emplace_back(this); }

void Node::DestroyChildren() {
  for (const auto& child : children) child->Destroy();
}

void Node::DestroyNow() {
  // A destroy step may call this again on its own node or one below it; the outer call finishes
  // the work.
  if (isBeingDestroyed) return;
  // A destroy step may add to the subtree, so go round until a pass finds nothing new.
  for (std::vector<Component*> unfinished;; unfinished.clear()) {
    // The walk only collects, since the steps may change the tree. Finish marks a component
    // Destroyed before running its steps, so later passes skip it. If the first pass finishes A
    // and B, and B's step adds C, the second finds only C and the third ends the loop.
    ForSubtree([&](Node& node) {
      node.isBeingDestroyed = true;
      for (const auto& each : node.components) {
        if (each->stage != Component::LifeStage::Destroyed) unfinished.push_back(each.get());
      }
    });
    if (unfinished.empty()) break;
    for (Component* component : unfinished) component->Finish();
  }
  // Handles are emptied only after the last step, so the steps themselves can still use them.
  ForSubtree([](Node& node) {
    node.Retire();
    node.isActiveInHierarchy = false;
    for (const auto& component : node.components) component->Retire();
  });
  if (!parent) return;  // A scene's root, which the world disposes of.
  // Detach clears parent, so it is remembered here for the notification.
  Node& formerParent = *parent;
  World::Get().graveyard.push_back(Detach());
  formerParent.NotifyChildrenChanged();
}

Node& Node::AddChild(std::string childName) { return AddChild(std::move(childName), {}); }

Node& Node::AddChild(std::string childName, const Anchoring& childAnchoring) {
  if (!Id().IsAlive()) ThrowEmptyRef(typeid(Node));
  std::unique_ptr<Node> child(new Node(std::move(childName)));
  Node& added = *child;
  added.layer = layer;
  added.anchoring = childAnchoring;
  // Set directly, without a synchronization: the new node has no components to wake.
  added.isActiveInHierarchy = isActiveInHierarchy;
  Adopt(std::move(child));
  NotifyChildrenChanged();
  return added;
}

Node& Node::Copy(Node& newParent) const {
  std::unique_ptr<Node> copy;
  {
    CopyScope scope;
    // Goes through the whole subtree before anything is copied, so a component without a copier
    // throws while the tree is still untouched.
    ReserveCopies(scope);
    copy.reset(new Node(*this));
  }
  Node& added = *copy;
  // The copy is complete before it is adopted, so newParent may lie inside the subtree being
  // copied.
  newParent.Adopt(std::move(copy));
  added.SynchronizeActivity();
  newParent.NotifyChildrenChanged();
  return added;
}

void Node::ReserveCopies(CopyScope& scope) const {
  scope.Add(*this);
  for (const auto& each : components) {
    const Component& component = *each;
    if (!component.copier) {
      throw std::logic_error(
          fmt::format("{} on {} cannot be copied", TypeName(typeid(component)), Path()));
    }
    scope.Add(component);
  }
  for (const auto& child : children) child->ReserveCopies(scope);
}

Node& Node::Root() { return parent ? parent->Root() : *this; }

void Node::SetParent(Node& newParent, Keep keep) {
  if (parent == &newParent) return;
  // A root cannot be moved, and a node put under itself or a descendant would form a cycle cut off
  // from the scene.
  if (!parent || isBeingDestroyed || !newParent.Id().IsAlive() || newParent.IsWithin(*this)) {
    throw std::logic_error(fmt::format("{} cannot be put under {}", Path(), newParent.Path()));
  }
  // Read before the move: the world pose is derived through the old parent, and Adopt recomputes
  // the size from the new parent's rectangle.
  const Vec2 worldPosition = WorldPosition();
  const Vec2 worldScale = WorldScale();
  const Vec2 formerSize = size;
  const float worldRotation = WorldRotation();
  Node& formerParent = *parent;
  newParent.Adopt(Detach());

  // Under a parent that is squashed flat, no local pose could give the old world pose.
  if (keep == Keep::WorldPose && newParent.WorldTransform().IsInvertible()) {
    SetSize(formerSize);
    SetWorldPosition(worldPosition);
    SetWorldRotation(worldRotation);
    // With a former world scale of 2 and a new parent at 4, the local scale becomes 0.5, and 4 *
    // 0.5 gives 2 again.
    SetScale(worldScale / newParent.WorldScale());
  }
  // The handles are gathered first because a hook may change the tree; one whose component has
  // been destroyed meanwhile is empty and is skipped.
  for (const Ref<Component>& each : FindAllInChildren<Component>(Search::IncludeInactive)) {
    if (each && each->IsAwake()) each->Run(&Component::OnParentChanged);
  }
  SynchronizeActivity();
  formerParent.NotifyChildrenChanged();
  newParent.NotifyChildrenChanged();
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<Node> Node::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children) {
    // For "window/title" this compares "window" and then searches that child for "title". Siblings
    // may share a name, so if the first "window" has no "title" the next one is tried.
    if (child->name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return *child;
    if (Ref<Node> found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Node::SiblingIndex() const {
  if (!parent) return 0;
  return static_cast<int>(FindOwned(parent->children, *this) - parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent) return;
  // Clamping is what lets SetAsLastSibling pass the largest int. The index is the final position,
  // counted after the node is taken out: moving A to 2 in A, B, C leaves B, C, and inserting at 2
  // gives B, C, A.
  index = Clamp(index, 0, parent->ChildCount() - 1);
  if (index == SiblingIndex()) return;
  auto& siblings = parent->children;
  std::unique_ptr<Node> self = TakeOwned(siblings, *this);
  siblings.insert(siblings.begin() + index, std::move(self));
  parent->NotifyChildrenChanged();
}

void Node::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

void Node::Attach(std::unique_ptr<Component> component, Component::Copier copier) {
  if (!Id().IsAlive()) ThrowEmptyRef(typeid(Node));
  component->node = this;
  component->copier = copier;
  MarkSubtreeChanged();
  World& owner = World::Get();
  World::Batch batch;
  owner.unsynchronized.emplace_back(*components.emplace_back(std::move(component)));
}

void Node::Remove(Component& component) {
  // Finish comes before Retire so that handles to the component still work during its last steps.
  component.Finish();
  component.Retire();
  MarkSubtreeChanged();
  World& owner = World::Get();
  owner.graveyard.push_back(TakeOwned(components, component));
}

void Node::Adopt(std::unique_ptr<Node> child) {
  // At once, since the steps that follow a move may read what is cached about the tree.
  MarkSubtreeChanged();
  Node& adopted = *children.emplace_back(std::move(child));
  adopted.parent = this;
  adopted.MarkWorldStale();
  // The anchoring is relative to the parent's rectangle, so position and size are worked out anew
  // once parent is set.
  adopted.RefreshRect();
}

std::unique_ptr<Node> Node::Detach() {
  // The node must have a parent; callers check this first.
  Node& formerParent = *std::exchange(parent, nullptr);
  formerParent.MarkSubtreeChanged();
  return TakeOwned(formerParent.children, *this);
}

void Node::Notify(void (Component::*hook)()) {
  // By index, since a hook may add a component.
  for (size_t i = 0; i < components.size(); ++i) {
    if (components[i]->IsAwake()) components[i]->Run(hook);
  }
}

void Node::NotifyChildrenChanged() {
  MarkSubtreeChanged();
  Notify(&Component::OnChildrenChanged);
}

void Node::MarkSubtreeChanged() {
  const uint64_t stamp = ++structureCount;
  // Ancestors share the new stamp because their subtrees include this node. Siblings and
  // descendants keep theirs, so walks cached for them still hold.
  for (Node* node = this; node; node = node->parent) node->subtreeStamp = stamp;
}

}  // namespace peel
