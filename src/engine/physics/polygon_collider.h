#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/rect.h"
#include "engine/base/signal.h"
#include "engine/physics/polygon.h"
#include "engine/scene/component.h"

namespace peel {

/// An area in its node's space that point queries find and that notices other colliders. Nothing is
/// ever pushed or blocked. It takes part while it is enabled and active.
class PolygonCollider : public Component {
 public:
  PolygonCollider() = default;
  explicit PolygonCollider(std::vector<Outline> outlines) : outlines(std::move(outlines)) {}
  explicit PolygonCollider(const Rect& box) { SetBox(box); }

  const std::vector<Outline>& Outlines() const { return outlines; }
  void SetOutlines(std::vector<Outline> value);
  void SetBox(const Rect& box);

  /// Two colliders make contact only when at least one is a body, as a dragged thing is.
  bool IsBody() const { return isBody; }
  void SetBody(bool value);

  /// These three follow the node's current world pose, and answer even while disabled.
  const Rect& Bounds() const { return Placed().bounds; }
  bool Contains(Vec2 worldPoint) const;
  bool Touches(const PolygonCollider& other) const;

  /// Raised with the other collider. A contact also ends when either is disabled or destroyed.
  Signal<Ref<PolygonCollider>> onContactBegan;
  Signal<Ref<PolygonCollider>> onContactEnded;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;

  /// The shape in world space, worked out again only after a change.
  struct Placement {
    std::vector<Outline> outlines;
    Rect bounds;
    std::optional<std::uint32_t> worldVersion;
    bool areContactsStale = true;
  };

  Placement& Placed() const;

  std::vector<Outline> outlines;
  bool isBody = false;
  mutable Placement placement;
};

}  // namespace peel
