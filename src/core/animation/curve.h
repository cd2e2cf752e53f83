#pragma once

#include <vector>

#include "engine/base/math.h"

namespace peel {

/// Draws arcs for things that fly: each bulges to a random side, by a random amount.
struct Curve {
  int poinCounts = 50;
  /// How far along the straight line the bulge lies, from 0 to 1.
  float offsetMin = 0.2f;
  float offsetMax = 0.5f;
  /// How far from that line the control point lies, in world units.
  float heightMin = 1;
  float heightMax = 2;

  /// `poinCounts` points, and at least two: the first is `origin`, the last `target`.
  std::vector<Vec2> GeneratePositions(Vec2 origin, Vec2 target) const;
  /// The same into `points`, whose room is kept for the next curve.
  void GeneratePositions(Vec2 origin, Vec2 target, std::vector<Vec2>& points) const;
};

/// The point at `t` of the quadratic curve from `origin` to `target` that `control` pulls aside.
inline Vec2 QuadraticBezier(Vec2 origin, Vec2 control, Vec2 target, float t) {
  const float u = 1 - t;
  return u * u * origin + 2 * u * t * control + t * t * target;
}

}  // namespace peel
