#pragma once

#include <vector>

#include "engine/tween/tween_property.h"

namespace peel {

/// A kick that rings out: to the full strength, then back and forth with shrinking swings.
struct Punch {
  int vibrato = 10;      ///< Swings per second.
  float elasticity = 1;  ///< How far the swings go past the rest value: 0 not at all, 1 fully.
};

/// A random trembling around the rest value.
struct Shake {
  int vibrato = 10;       ///< Jolts per second.
  float randomness = 90;  ///< How many degrees a jolt may stray from going straight back.
  bool fadeOut = true;
};

enum class PathType {
  Linear,      ///< Straight from point to point.
  CatmullRom,  ///< A smooth curve through the points.
};

/// These two end where they start; the tween's ease paces each swing.
TweenShape PunchShape(TweenedValue strength, float seconds, Punch punch);
TweenShape ShakeShape(float strength, float seconds, Shake shake);
/// Goes to the end value in `jumps` arcs, each `height` high.
TweenShape JumpShape(float height, int jumps);
/// Goes from the start value through `points`, covering equal distances in equal times.
TweenShape PathShape(std::vector<Vec2> points, PathType type);

}  // namespace peel
