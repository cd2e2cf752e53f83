#pragma once

#include "engine/base/rect.h"

namespace peel {

/// How a node's rectangle hangs in its parent's. The anchors are fractions of the parent's
/// rectangle; where they are apart the node stretches with it. y points up.
struct Anchoring {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};   ///< The node's origin, as a fraction of its own rectangle.
  Vec2 position{0};   ///< Of the pivot, from its place between the anchors.
  Vec2 sizeDelta{0};  ///< The size beyond the span of the anchors.

  /// Covering the parent, less a margin on every side.
  static constexpr Anchoring Fill(float margin = 0) {
    return {.anchorMin = Vec2(0), .anchorMax = Vec2(1), .sizeDelta = Vec2(-2 * margin)};
  }
  /// Of a fixed size, with the same point of the node pinned near that point of the parent.
  static constexpr Anchoring Pin(Vec2 point, Vec2 size, Vec2 offset = Vec2(0)) {
    return {point, point, point, offset, size};
  }

  constexpr Vec2 SizeIn(const Rect& parent) const {
    return parent.Size() * (anchorMax - anchorMin) + sizeDelta;
  }
  /// The point of the parent that `position` is measured from.
  constexpr Vec2 OriginIn(const Rect& parent) const {
    return parent.PointAt(anchorMin + (anchorMax - anchorMin) * pivot);
  }

  /// From the lower left anchor to the lower left corner, and the same for the upper right.
  constexpr Vec2 OffsetMin() const { return position - sizeDelta * pivot; }
  constexpr Vec2 OffsetMax() const { return position + sizeDelta * (Vec2(1) - pivot); }

  constexpr bool operator==(const Anchoring&) const = default;
};

}  // namespace peel
