/*
 * Turns a surface's alpha into signed distances to the edge of its shape, negative inside, in the
 * units of the surface's view. The constructor and Closed both prepare values whose signs tell
 * inside from outside, then let MeasureDistances replace them with true distances. FillHoles
 * changes signs alone in effect, so it needs that measurement after it. Outline works on the
 * finished field and traces the shape at a chosen distance as a polygon.
 */
#include "content/books/distance_field.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace peel::content {
namespace {

// Below one half, so that hairlines and glass count as part of the shape.
constexpr float LeastCoverage = 0.3f;
// Stands for an edge not found yet: any real one is nearer and replaces it.
constexpr float FarAway = 1e6f;
// The share of a shape's area that its outline may leave out as specks.
constexpr float LeastEnclosed = 0.93f;

float SquaredDistance(Vec2 a, Vec2 b) { return Dot(a - b, a - b); }

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  // The lower bound avoids a division by zero when both ends coincide, as they do for a closed
  // loop in Simplify. The result is then the distance to that one point.
  const float length = std::max(SquaredDistance(from, to), 1e-6f);
  const float along = std::clamp(Dot(point - from, to - from) / length, 0.0f, 1.0f);
  return Distance(point, glm::mix(from, to, along));
}

// Douglas and Peucker's thinning. Keeps the first point of the stretch, and not its last.
void Simplify(std::span<const Vec2> line, float tolerance, std::vector<Vec2>& kept) {
  const auto strayOf = [&](Vec2 point) {
    return DistanceToSegment(point, line.front(), line.back());
  };
  const auto farthest = std::ranges::max_element(line, {}, strayOf);
  if (strayOf(*farthest) <= tolerance) {
    kept.push_back(line.front());
    return;
  }
  // Both halves contain the farthest point, but the first leaves out its last, so the point is
  // kept once. It is never an end of the line, whose stray is 0, so both halves are shorter and
  // the recursion ends.
  Simplify({line.begin(), farthest + 1}, tolerance, kept);
  Simplify({farthest, line.end()}, tolerance, kept);
}

float EnclosedArea(const std::vector<Vec2>& loop) {
  float twice = 0;
  for (size_t i = 1; i < loop.size(); ++i) {
    twice += loop[i - 1].x * loop[i].y - loop[i].x * loop[i - 1].y;
  }
  // The loop repeats its first point at the end, so the sum needs no closing term.
  return std::abs(twice) / 2;
}

}  // namespace

DistanceField::DistanceField(const Surface& surface) : view(surface.View()), size(surface.Size()) {
  values.reserve(surface.Pixels().size());
  for (const Surface::Pixel pixel : surface.Pixels()) {
    // Not a distance yet, but its sign is right: full alpha gives -0.7 and none gives 0.3.
    values.push_back(LeastCoverage - pixel.a / 255.0f);
  }
  MeasureDistances();
}

// Grows the shape by `radius`, fills its holes and shrinks it back. Parts 6 apart join at a radius
// of 4, since the middle of the gap goes from 3 to -1. Measuring again before the shrinking is
// what keeps them joined, as the joint then lies within the new edge.
DistanceField DistanceField::Closed(float radius) const {
  DistanceField closed = *this;
  for (float& value : closed.values) value -= radius;
  closed.FillHoles();
  closed.MeasureDistances();
  for (float& value : closed.values) value += radius;
  return closed;
}

float DistanceField::At(Vec2 point) const {
  const Vec2 within = glm::clamp(point, view.min, view.max);
  const glm::ivec2 pixel = glm::min(glm::ivec2((within - view.min) / Step()), size - 1);
  const float value = values[pixel.y * size.x + pixel.x];
  // Beyond the view this is an estimate: the way to the border and the distance found there are
  // taken as legs of a right triangle. With 4 and 3 it gives 5.
  return within == point ? value : glm::length(Vec3(point - within, std::max(value, 0.0f)));
}

// Finds the edge between pixels to a fraction of one, then hands each pixel's nearest point of it
// on to its neighbours, in one sweep down and one up.
void DistanceField::MeasureDistances() {
  // A rim of one slot on every side lets the sweeps read neighbours without checking bounds. It
  // stays far away and so never wins.
  const int stride = size.x + 2;
  std::vector<Vec2> nearest(stride * (size.y + 2), Vec2(FarAway));
  const auto slot = [&](int x, int y) -> Vec2& { return nearest[(y + 1) * stride + x + 1]; };
  const auto offer = [&](int x, int y, Vec2 point) {
    const Vec2 here(x, y);
    if (SquaredDistance(here, point) < SquaredDistance(here, slot(x, y))) slot(x, y) = point;
  };

  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      for (const glm::ivec2& next : {glm::ivec2(x + 1, y), glm::ivec2(x, y + 1)}) {
        if (next.x == size.x || next.y == size.y) continue;
        const float from = values[y * size.x + x];
        const float to = values[next.y * size.x + next.x];
        if ((from < 0) == (to < 0)) continue;
        // The crossing lies where the value would reach zero: from -0.7 to 0.3 it is 0.7 of the
        // way. The signs differ, so the divisor is not zero.
        const Vec2 edge = glm::mix(Vec2(x, y), Vec2(next), from / (from - to));
        offer(x, y, edge);
        offer(next.x, next.y, edge);
      }
    }
  }

  for (const int way : {1, -1}) {
    for (int y = way > 0 ? 0 : size.y - 1; y >= 0 && y < size.y; y += way) {
      for (int x = 0; x < size.x; ++x) {
        // Row y - way is already finished in this sweep, so nearest points travel on from row to
        // row; the passes to the right and left then spread them along this one.
        for (int side = -1; side <= 1; ++side) offer(x, y, slot(x + side, y - way));
        offer(x, y, slot(x - 1, y));
      }
      for (int x = size.x - 1; x >= 0; --x) offer(x, y, slot(x + 1, y));
    }
  }

  const float step = Step();
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      float& value = values[y * size.x + x];
      value = Distance(Vec2(x, y), slot(x, y)) * (value < 0 ? -step : step);
    }
  }
}

// Floods the outside from the top left pixel, which must not belong to the shape. What the flood
// can't reach is a hole. It doesn't slip through diagonal gaps.
void DistanceField::FillHoles() {
  std::vector<char> isOutside(values.size());
  std::vector<glm::ivec2> pending{{0, 0}};
  while (!pending.empty()) {
    const glm::ivec2 pixel = pending.back();
    pending.pop_back();
    if (glm::clamp(pixel, {0, 0}, size - 1) != pixel) continue;
    const int index = pixel.y * size.x + pixel.x;
    if (isOutside[index] || values[index] < 0) continue;
    isOutside[index] = true;
    for (const int step : {-1, 1}) {
      pending.emplace_back(pixel.x, pixel.y + step);
      pending.emplace_back(pixel.x + step, pixel.y);
    }
  }
  for (size_t i = 0; i < values.size(); ++i) {
    // Any negative value would do: a hole borders on nothing but the shape, so no new edge arises
    // here.
    if (!isOutside[i] && values[i] >= 0) values[i] = -Step();
  }
}

bool DistanceField::IsInside(glm::ivec2 pixel, float level) const {
  return glm::clamp(pixel, {0, 0}, size - 1) == pixel && values[pixel.y * size.x + pixel.x] < level;
}

std::vector<Vec2> DistanceField::Outline(float level, float tolerance) const {
  glm::ivec2 start(-1);
  Rect around{size, {0, 0}};
  float area = 0;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      if (!IsInside({x, y}, level)) continue;
      // The first pixel found is the leftmost of the top row, so its upper edge is on the outline
      // and the walk can set out to the right.
      if (area++ == 0) start = {x, y};
      around = {glm::min(around.min, Vec2(x, y)), glm::max(around.max, Vec2(x + 1, y + 1))};
    }
  }

  // Walks along the pixels' corners with the shape on its right hand.
  std::vector<Vec2> loop{start};
  glm::ivec2 corner = start;
  for (glm::ivec2 heading(1, 0); area > 0;) {
    corner += heading;
    loop.emplace_back(corner);
    if (corner == start) break;
    const glm::ivec2 right(-heading.y, heading.x);
    // Looks at the two pixels ahead of the corner. If the right one is outside, it turns right; if
    // both are inside, left; otherwise it goes straight on. Pixels that touch only diagonally
    // count as separate.
    if (!IsInside(corner + (heading + right - 1) / 2, level)) {
      heading = right;
    } else if (IsInside(corner + (heading - right - 1) / 2, level)) {
      heading = -right;
    }
  }

  std::vector<Vec2> polygon;
  Simplify(loop, tolerance / Step(), polygon);
  // The walk goes round a single piece. If pieces of 600 and 400 pixels exist, it encloses 600,
  // less than 930, so the box around them all is used instead. Enclosed holes don't count against
  // the loop.
  if (polygon.size() < 3 || EnclosedArea(loop) < area * LeastEnclosed) {
    polygon = {around.min, {around.max.x, around.min.y}, around.max, {around.min.x, around.max.y}};
  }
  for (Vec2& point : polygon) point = view.min + point * Step();
  return polygon;
}

}  // namespace peel::content
