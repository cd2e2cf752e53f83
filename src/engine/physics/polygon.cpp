#include "engine/physics/polygon.h"

#include <algorithm>

#include "engine/base/rect.h"

namespace peel {
namespace {

template <class Test>
bool AnyEdge(std::span<const Outline> outlines, Test test) {
  for (const Outline& outline : outlines) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
      if (test(outline[i], outline[(i + 1) % outline.size()])) return true;
    }
  }
  return false;
}

// Positive when `point` is left of the line from `a` to `b`.
float Side(Vec2 a, Vec2 b, Vec2 point) { return Cross(b - a, point - a); }

bool SegmentsTouch(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  // Comparing boxes first is quick, and settles segments that lie on one line.
  if (!Rect{Min(a, b), Max(a, b)}.Overlaps({Min(c, d), Max(c, d)})) return false;
  return Side(a, b, c) * Side(a, b, d) <= 0 && Side(c, d, a) * Side(c, d, b) <= 0;
}

bool AnyOutlineStartsIn(std::span<const Outline> outlines, std::span<const Outline> area) {
  return std::any_of(outlines.begin(), outlines.end(), [area](const Outline& outline) {
    return !outline.empty() && AreaContains(area, outline.front());
  });
}

}  // namespace

bool AreaContains(std::span<const Outline> outlines, Vec2 point) {
  // A ray to the right crosses the border an odd number of times exactly when it starts inside.
  bool inside = false;
  AnyEdge(outlines, [&](Vec2 a, Vec2 b) {
    if ((a.y > point.y) != (b.y > point.y) && (Side(a, b, point) > 0) == (b.y > a.y)) {
      inside = !inside;
    }
    return false;
  });
  return inside;
}

bool AreasTouch(std::span<const Outline> a, std::span<const Outline> b) {
  return AnyOutlineStartsIn(a, b) || AnyOutlineStartsIn(b, a) ||
         AnyEdge(a, [b](Vec2 from, Vec2 to) {
           return AnyEdge(b, [=](Vec2 c, Vec2 d) { return SegmentsTouch(from, to, c, d); });
         });
}

}  // namespace peel
