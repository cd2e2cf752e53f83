/*
 * Builds the functions that tell a tween where it is at a given progress when it does not go
 * straight. Punches and shakes lay out a route of offsets when they are made and add it to the
 * start value, a path lays out its points on the first call, and a jump is pure arithmetic.
 * Progress is scaled to the length of the whole route, so a longer leg takes a larger share of the
 * time. The ease paces each leg of a punch or shake, but the whole of a jump or path.
 */
#include "engine/tween/tween_shapes.h"

#include <algorithm>
#include <cmath>
#include <optional>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "engine/base/random.h"

namespace peel {
namespace {

constexpr int MaxSwings = 1000;
constexpr int SamplesPerCurveSegment = 10;

/// Points joined by straight legs, each reached at its own distance along the route.
class Route {
 public:
  explicit Route(Vec4 first) : stops{{0, first}} {}

  void Add(Vec4 point, float legLength) { stops.push_back({stops.back().at + legLength, point}); }
  Vec4 Last() const { return stops.back().point; }

  /// The point `progress` of the way along, with `legEasing` pacing each leg.
  Vec4 At(float progress, const Easing& legEasing) const {
    const float at = progress * stops.back().at;
    // Finds the first stop strictly beyond `at`, so legs of no length are stepped over and the
    // division below never meets a zero. At full progress there is no such stop, and the last
    // point is returned exactly.
    const auto next = std::upper_bound(stops.begin(), stops.end(), at,
                                       [](float value, const Stop& s) { return value < s.at; });
    if (next == stops.begin()) return next->point;
    if (next == stops.end()) return Last();
    const Stop& last = *(next - 1);
    return Blend(last.point, next->point, legEasing((at - last.at) / (next->at - last.at)));
  }

 private:
  struct Stop {
    float at;
    Vec4 point;
  };

  // Never empty, and in ascending order of `at`, which the binary search needs; leg lengths must
  // not be negative.
  std::vector<Stop> stops;
};

// At least one swing out and one back.
int SwingCount(int vibrato, float seconds) {
  // 10 per second over 0.5 seconds gives 5; over 0.1 seconds it gives 1, which is raised to 2.
  return std::clamp(TruncateToInt(static_cast<float>(vibrato) * seconds), 2, MaxSwings);
}

TweenShape AroundStart(Route offsets) {
  return [offsets = std::move(offsets)](const Vec4& start, const Vec4&, float progress,
                                        const Easing& easing) {
    return start + offsets.At(progress, easing);
  };
}

// Needs at least one point. The end points stand in for their missing neighbours. Three points
// make two segments of 10 samples, and the final point is added by itself: 21 in all.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& points) {
  std::vector<Vec2> curve;
  const std::size_t last = points.size() - 1;
  for (std::size_t i = 0; i < last; ++i) {
    for (int sample = 0; sample < SamplesPerCurveSegment; ++sample) {
      curve.push_back(glm::catmullRom(points[i > 0 ? i - 1 : 0], points[i], points[i + 1],
                                      points[std::min(i + 2, last)],
                                      static_cast<float>(sample) / SamplesPerCurveSegment));
    }
  }
  curve.push_back(points.back());
  return curve;
}

Route RouteThrough(Vec2 start, std::vector<Vec2> points, PathType type) {
  // Puts the start first unless it is there already, so the list is never empty and the smoothed
  // curve also leaves from the start.
  if (points.empty() || points.front() != start) points.insert(points.begin(), start);
  if (type == PathType::CatmullRom) points = Smoothed(points);
  Route route(Vec4(start, 0, 0));
  for (const Vec2& point : points) {
    const Vec4 next(point, 0, 0);
    route.Add(next, Distance(Vec2(route.Last()), point));
  }
  return route;
}

}  // namespace

TweenShape PunchShape(TweenedValue strength, float seconds, Punch punch) {
  const int swings = SwingCount(punch.vibrato, seconds);
  Route offsets(Vec4(0));
  for (int i = 0; i < swings; ++i) {
    const float side = i % 2 == 0 ? 1 : -Clamp01(punch.elasticity);
    // The last leg goes to zero, so the punch ends exactly at rest. With 4 swings and elasticity
    // 1, the legs end at 1, -0.75, 0.5 and 0 times the strength.
    const float left = i + 1 < swings ? 1 - static_cast<float>(i) / static_cast<float>(swings) : 0;
    // Each swing is slower than the one before, as the energy drains.
    offsets.Add(strength.lanes * side * left, static_cast<float>(i + 1));
  }
  return AroundStart(std::move(offsets));
}

TweenShape ShakeShape(float strength, float seconds, Shake shake) {
  const int jolts = SwingCount(shake.vibrato, seconds);
  Random& random = Random::Shared();
  Route offsets(Vec4(0));
  // The directions are drawn once, when the shape is made, so every loop repeats the same jolts.
  float degrees = random.Range(0.0f, 360.0f);
  for (int i = 0; i < jolts; ++i) {
    const float left = shake.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(jolts) : 1;
    const Vec4 direction(std::cos(Radians(degrees)), std::sin(Radians(degrees)), 0, 0);
    offsets.Add(i + 1 < jolts ? direction * strength * left : Vec4(0),
                shake.fadeOut ? static_cast<float>(i + 1) : 1);
    // Half a turn sends the next jolt back across the rest value; a randomness of 90 makes that a
    // turn of 90 to 270 degrees.
    degrees += 180 + random.Range(-shake.randomness, shake.randomness);
  }
  return AroundStart(std::move(offsets));
}

TweenShape JumpShape(float height, int jumps) {
  return [height, count = static_cast<float>(std::max(jumps, 1))](
             const Vec4& start, const Vec4& end, float progress, const Easing& easing) {
    const float along = easing(progress);
    // The fraction is the place within the current arc, and 4 * arc * (1 - arc) peaks at 1
    // halfway. With 2 jumps, a quarter of the way gives 0.5 and thus the full height; at the end
    // it is 0, so the jump lands on the end value.
    const float arc = along * count - std::floor(along * count);
    return Blend(start, end, along) + Vec4(0, 4 * height * arc * (1 - arc), 0, 0);
  };
}

TweenShape PathShape(std::vector<Vec2> points, PathType type) {
  // The route is laid out on first use, when the start is known.
  return [points = std::move(points), type, route = std::optional<Route>()](
             const Vec4& start, const Vec4&, float progress, const Easing& easing) mutable {
    // The points are moved into the route, so it is built once, and later calls keep to the first
    // start they were given.
    if (!route) route = RouteThrough(Vec2(start), std::move(points), type);
    return route->At(easing(progress), Easing(Ease::Linear));
  };
}

}  // namespace peel
