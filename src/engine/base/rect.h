#pragma once

#include "engine/base/math.h"

namespace peel {

/// An upright rectangle; y points up, so `min` is its bottom left corner.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static constexpr Rect FromCenter(Vec2 center, Vec2 size) {
    return {center - size * 0.5f, center + size * 0.5f};
  }
  static constexpr Rect FromCorner(Vec2 min, Vec2 size) { return {min, min + size}; }

  constexpr Vec2 Size() const { return max - min; }
  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr float Area() const { return Width() * Height(); }
  constexpr Vec2 Center() const { return (min + max) * 0.5f; }
  constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

  /// The point at a fraction of the way across: (0, 0) is `min` and (1, 1) is `max`.
  constexpr Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }

  /// Edges count as inside, here and in Overlaps.
  constexpr bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  constexpr bool Contains(const Rect& other) const {
    return Contains(other.min) && Contains(other.max);
  }
  constexpr bool Overlaps(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
           other.min.y <= max.y;
  }

  /// The shared area, which IsEmpty when there is none.
  constexpr Rect Intersection(const Rect& other) const {
    return {Max(min, other.min), Min(max, other.max)};
  }
  constexpr Rect Union(const Rect& other) const {
    return {Min(min, other.min), Max(max, other.max)};
  }
  constexpr Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }
  /// Grown by `margin` on every side.
  constexpr Rect Expanded(Vec2 margin) const { return {min - margin, max + margin}; }

  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace peel
