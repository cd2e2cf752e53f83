#pragma once

#include "engine/base/rect.h"

namespace peel {

/// A 2D transform: where it puts the two unit axes and the origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0};

  /// Scales, then turns anticlockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(Radians(degrees));
    const float cosine = std::cos(Radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
  }

  constexpr Vec2 ApplyToVector(Vec2 v) const {
    return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y};
  }
  constexpr Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }

  /// The smallest upright rectangle around the transformed `rect`.
  Rect Apply(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::FromCenter(Apply(rect.Center()),
                            {std::abs(xAxis.x) * size.x + std::abs(yAxis.x) * size.y,
                             std::abs(xAxis.y) * size.x + std::abs(yAxis.y) * size.y});
  }

  /// False when the plane is squashed flat, as under a popup scaled to zero.
  bool IsInvertible() const { return std::isnormal(Cross(xAxis, yAxis)); }

  /// Without an inverse, everything maps to the origin.
  Affine Inverse() const {
    if (!IsInvertible()) return {Vec2(0), Vec2(0), Vec2(0)};
    const float area = Cross(xAxis, yAxis);
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / area, Vec2(-yAxis.x, xAxis.x) / area, Vec2(0)};
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
  }

  /// Applies `inner` first.
  constexpr Affine operator*(const Affine& inner) const {
    return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
  }
  constexpr bool operator==(const Affine&) const = default;
};

}  // namespace peel
