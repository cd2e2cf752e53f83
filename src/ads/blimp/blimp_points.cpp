/*
 * Picks the points the blimp flies to, as plain arithmetic with no state but the caller's Random.
 * Margins that cross on a small screen collapse to their midpoint: at a width of 600, ends of 400
 * and 200 give 300.
 */
#include "ads/blimp/blimp_points.h"

#include <algorithm>

#include "engine/base/random.h"

namespace peel::BlimpPoints {
namespace {

float Between(float low, float high, Random& random) {
  if (high < low) return (low + high) / 2;
  return random.Range(low, high);
}

}  // namespace

// On a 1080 by 1920 screen, a 300 by 200 blimp with padding 100 gets an x from 400 to 680 and a y
// from 1380 to 1620.
Vec2 RandomTarget(Vec2 screen, Vec2 blimpSize, float padding, Random& random) {
  const float x = Between(blimpSize.x + padding, screen.x - blimpSize.x - padding, random);
  const float y = Between(screen.y * 2 / 3 + padding, screen.y - blimpSize.y - padding, random);
  return {std::clamp(x, 0.0f, screen.x), std::clamp(y, 0.0f, screen.y)};
}

Vec2 Inside(Vec2 point, Vec2 size, const Rect& area) {
  const Vec2 low = area.min + size / 2.0f, high = area.max - size / 2.0f;
  const auto along = [](float value, float from, float to) {
    return to < from ? (from + to) / 2 : std::clamp(value, from, to);
  };
  return {along(point.x, low.x, high.x), along(point.y, low.y, high.y)};
}

Vec2 OffScreen(Vec2 screen) {
  // Halves are whole pixels: a width of 1081 gives 1081 + 540 = 1621.
  const int width = static_cast<int>(screen.x), height = static_cast<int>(screen.y);
  return {static_cast<float>(width + width / 2), static_cast<float>(height / 2)};
}

float Facing(float targetX, float blimpX) { return targetX <= blimpX ? 1.0f : -1.0f; }

float Rescale(float min, float max, float value) {
  // Equal ends would divide by zero.
  if (max == min) return 1;
  return 1 + std::clamp((value - min) / (max - min), 0.0f, 1.0f);
}

}  // namespace peel::BlimpPoints
