/*
 * Samples a randomly bent quadratic curve at even steps of its parameter. The overload that
 * returns a vector fills it through the other one.
 */
#include "core/animation/curve.h"

#include "engine/base/random.h"

namespace peel {

std::vector<Vec2> Curve::GeneratePositions(Vec2 origin, Vec2 target) const {
  std::vector<Vec2> points;
  GeneratePositions(origin, target, points);
  return points;
}

void Curve::GeneratePositions(Vec2 origin, Vec2 target, std::vector<Vec2>& points) const {
  Random& random = Random::Shared();
  const float offset = random.Range(offsetMin, std::max(offsetMin, offsetMax));
  const float height = random.Range(heightMin, std::max(heightMin, heightMax));
  const float side = random.Range(0, 2) == 1 ? -1 : 1;

  const Vec2 direction = Normalized(target - origin);
  // From (0, 0) to (10, 0) with offset 0.3, height 2 and side 1, the control point is (3, -2). The
  // curve itself strays only half that height, 1 unit, from the line.
  const Vec2 control = origin + direction * Distance(origin, target) * offset +
                       Vec2(direction.y, -direction.x) * side * height;

  const int steps = std::max(poinCounts, 2) - 1;
  points.clear();
  for (int i = 0; i <= steps; ++i) {
    points.push_back(QuadraticBezier(origin, control, target,
                                     static_cast<float>(i) / static_cast<float>(steps)));
  }
}

}  // namespace peel
