/*
 * Keeps a node's anchoring, local pose and world pose in agreement. Changes to the anchoring go
 * through RefreshRect, which derives position and size at once and passes a changed rectangle down
 * to the children. The world transform is lazy: setters only mark it stale, and RefreshWorld
 * rebuilds it, ancestors first, when it is next read.
 */
#include "engine/base/faults.h"
#include "engine/scene/node.h"

namespace peel {

void Node::SetLocalPosition(Vec2 position) {
  if (std::exchange(localPosition, position) == position) return;
  // The inverse of the sum in RefreshRect, so a later refresh keeps this position. With the origin
  // at 50, a local 70 is stored as 20, and 50 + 20 gives 70 again.
  anchoring.position = position - anchoring.OriginIn(ParentRect());
  MarkWorldStale();
}

void Node::SetRotation(float degrees) {
  if (std::exchange(rotation, degrees) != degrees) MarkWorldStale();
}

void Node::SetScale(Vec2 newScale) {
  if (std::exchange(scale, newScale) != newScale) MarkWorldStale();
}

void Node::SetTilt(Vec2 degrees) {
  if (std::exchange(tilt, degrees) != degrees) MarkWorldStale();
}

void Node::SetDepth(float newDepth) {
  if (std::exchange(depth, newDepth) != newDepth) MarkWorldStale();
}

void Node::SetWorldPosition(Vec2 position) {
  if (!parent) return SetLocalPosition(position);
  // Under a parent whose transform has no inverse the node stays where it is.
  if (parent->WorldTransform().IsInvertible()) SetLocalPosition(parent->ToLocal(position));
}

float Node::WorldRotation() const { return rotation + (parent ? parent->WorldRotation() : 0); }

void Node::SetWorldRotation(float degrees) {
  SetRotation(degrees - (parent ? parent->WorldRotation() : 0));
}

// Tilt is left out, though it does shrink the world transform.
Vec2 Node::WorldScale() const { return parent ? scale * parent->WorldScale() : scale; }

float Node::WorldDepth() const {
  if (isWorldStale) RefreshWorld();
  return worldDepth;
}

uint32_t Node::WorldVersion() const {
  if (isWorldStale) RefreshWorld();
  return worldVersion;
}

void Node::SetAnchoring(const Anchoring& newAnchoring) {
  const Anchoring before = std::exchange(anchoring, newAnchoring);
  if (before != newAnchoring) RefreshRect(before.pivot != newAnchoring.pivot);
}

void Node::SetAnchoredPosition(Vec2 position) {
  if (std::exchange(anchoring.position, position) != position) RefreshRect();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
  if (std::exchange(anchoring.sizeDelta, sizeDelta) != sizeDelta) RefreshRect();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  SetAnchoring({min, max, anchoring.pivot, anchoring.position, anchoring.sizeDelta});
}

void Node::SetPivot(Vec2 pivot) {
  if (std::exchange(anchoring.pivot, pivot) != pivot) RefreshRect(/*hasPivotMoved=*/true);
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
  Anchoring placed = anchoring;
  placed.sizeDelta = max - min;
  // The position is that of the pivot. Offsets (10, 20) and (110, 60) with a pivot of 0.5 give a
  // size delta of (100, 40) and a position of (60, 40).
  placed.position = min + placed.sizeDelta * placed.pivot;
  SetAnchoring(placed);
}

void Node::SetSize(Vec2 newSize) {
  // Takes off the part that the anchors stretch over. In a parent 200 wide with anchors at 0 and
  // 1, a width of 150 needs a delta of -50.
  SetSizeDelta(newSize - ParentRect().Size() * (anchoring.anchorMax - anchoring.anchorMin));
}

std::array<Vec2, 4> Node::WorldCorners() const {
  const Rect rect = LocalRect();
  return {ToWorld(rect.min), ToWorld({rect.min.x, rect.max.y}), ToWorld(rect.max),
          ToWorld({rect.max.x, rect.min.y})};
}

void Node::RefreshRect(bool hasPivotMoved) {
  const Rect parentRect = ParentRect();
  const Vec2 newPosition = anchoring.OriginIn(parentRect) + anchoring.position;
  if (std::exchange(localPosition, newPosition) != newPosition) MarkWorldStale();

  const Vec2 newSize = anchoring.SizeIn(parentRect);
  // A moved pivot shifts LocalRect even at equal size, and the children are anchored in that
  // rectangle, so they must be refreshed then too.
  if (std::exchange(size, newSize) == newSize && !hasPivotMoved) return;
  for (size_t i = 0; i < children.size(); ++i) children[i]->RefreshRect();
  Notify(&Component::OnRectChanged);
  // parent is tested on each round because a hook may detach or destroy this node.
  for (size_t i = 0; parent && i < parent->components.size(); ++i) {
    Component& above = *parent->components[i];
    if (above.IsAwake()) Guarded("a child's resize", [&] { above.OnChildResized(*this); });
  }
}

void Node::MarkWorldStale() {
  // A stale node has only stale descendants, so the walk can stop here. RefreshWorld keeps this
  // true by refreshing the parent before the child.
  if (std::exchange(isWorldStale, true)) return;
  for (const auto& child : children) child->MarkWorldStale();
}

void Node::RefreshWorld() const {
  Vec2 seenScale = scale;
  // The axes cross over: a turn about y narrows x. A tilt.y of 60 halves the width, as cos 60 is
  // 0.5.
  if (tilt != Vec2(0)) seenScale *= Vec2(std::cos(Radians(tilt.y)), std::cos(Radians(tilt.x)));
  world = Affine::From(localPosition, rotation, seenScale);
  worldDepth = depth;
  if (parent) {
    world = parent->WorldTransform() * world;
    // Read directly, which is right only after the WorldTransform call above has refreshed the
    // parent.
    worldDepth += parent->worldDepth;
  }
  ++worldVersion;
  isWorldStale = false;
}

}  // namespace peel
