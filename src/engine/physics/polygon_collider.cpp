/*
 * Keeps outlines in the node's space and derives world-space outlines and bounds from them on
 * demand. Queries go through Placed(), which works them out again once the node's world version
 * differs from the stored one or that was reset, and then marks the contacts stale for Physics.
 */
#include "engine/physics/polygon_collider.h"

#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace peel {

void PolygonCollider::SetOutlines(std::vector<Outline> value) {
  outlines = std::move(value);
  placement.worldVersion.reset();
}

void PolygonCollider::SetBox(const Rect& box) {
  SetOutlines({{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}});
}

void PolygonCollider::SetBody(bool value) {
  isBody = value;
  // The shape is unchanged, so only the contacts need another look.
  placement.areContactsStale = true;
}

bool PolygonCollider::Contains(Vec2 worldPoint) const {
  return Bounds().Contains(worldPoint) && AreaContains(Placed().outlines, worldPoint);
}

bool PolygonCollider::Touches(const PolygonCollider& other) const {
  return Bounds().Overlaps(other.Bounds()) &&
         AreasTouch(Placed().outlines, other.Placed().outlines);
}

void PolygonCollider::OnEnable() {
  // Forces a new placement, which marks the contacts stale even if the node has not moved.
  placement.worldVersion.reset();
  Physics::Get().Add(*this);
}

void PolygonCollider::OnDisable() { Physics::Get().Remove(*this); }

PolygonCollider::Placement& PolygonCollider::Placed() const {
  const Node& node = GetNode();
  // The exchange stores the new version and returns the old: with 7 stored and the node at 8, 7
  // differs from 8 and the work is done. An empty version equals none.
  if (std::exchange(placement.worldVersion, node.WorldVersion()) == node.WorldVersion()) {
    return placement;
  }
  std::optional<Rect> bounds;
  placement.outlines = outlines;
  for (Outline& outline : placement.outlines) {
    for (Vec2& corner : outline) {
      corner = node.ToWorld(corner);
      const Rect point{corner, corner};
      bounds = bounds ? bounds->Union(point) : point;
    }
  }
  // Without corners, the bounds shrink to the node's position.
  placement.bounds = bounds.value_or(Rect::FromCenter(node.WorldPosition(), Vec2(0)));
  placement.areContactsStale = true;
  return placement;
}

}  // namespace peel
