/*
 * Cuts each triangle against the four sides of a rectangle in turn and appends the corners of what
 * is left as new vertices. Even a triangle wholly inside is copied, and the old vertices stay
 * where they are, without `kept` referring to them.
 */
#include "engine/render/gpu/clipping.h"

#include "engine/render/convex_polygon.h"

namespace peel {
namespace {

// What is not blended here, such as the flags, the slots and the two extra colours, comes from
// `a`.
GpuVertex Mix(const GpuVertex& a, const GpuVertex& b, float t) {
  const auto channel = [&](std::uint8_t Color32::*which) {
    return ToByte(Lerp<float>(a.color.*which, b.color.*which, t));
  };
  GpuVertex mixed = a;
  mixed.position = Lerp(a.position, b.position, t);
  mixed.uv = Lerp(a.uv, b.uv, t);
  mixed.detail = Lerp(a.detail, b.detail, t);
  mixed.maskUv = Lerp(a.maskUv, b.maskUv, t);
  mixed.color = {channel(&Color32::r), channel(&Color32::g), channel(&Color32::b),
                 channel(&Color32::a)};
  return mixed;
}

}  // namespace

void ClipTriangles(const Rect& clip, std::vector<GpuVertex>& vertices, std::size_t firstVertex,
                   std::span<const std::uint32_t> indices, std::vector<std::uint32_t>& kept) {
  kept.clear();
  kept.reserve(ClippedIndicesAtMost(indices.size()));
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    // Gives a copy, since appending vertices may move them.
    const auto corner = [&](int which) { return vertices[firstVertex + indices[i + which]]; };
    ConvexPolygon<GpuVertex> polygon{corner(0), corner(1), corner(2)};
    for (const int axis : {0, 1}) {
      polygon =
          polygon.Cut([&](const GpuVertex& v) { return v.position[axis] - clip.min[axis]; }, Mix)
              .Cut([&](const GpuVertex& v) { return clip.max[axis] - v.position[axis]; }, Mix);
    }
    // Comes before the insert, while the size still is the number of the first new corner: with
    // 112 vertices and `firstVertex` 100, that is 12.
    polygon.AppendTriangles(kept, vertices.size() - firstVertex);
    vertices.insert(vertices.end(), polygon.begin(), polygon.end());
  }
}

}  // namespace peel
