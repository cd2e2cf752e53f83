#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

namespace peel {

/// A small convex polygon that can be cut by straight lines without allocating.
template <class Corner>
class ConvexPolygon {
 public:
  ConvexPolygon(std::initializer_list<Corner> list) {
    for (const Corner& corner : list) Append(corner);
  }

  std::size_t size() const { return count; }
  const Corner* begin() const { return corners.data(); }
  const Corner* end() const { return corners.data() + count; }

  /// The part where `distance(corner)` is not negative. `mix(a, b, t)` makes the new corners.
  ConvexPolygon Cut(auto distance, auto mix) const {
    ConvexPolygon kept{};
    for (std::size_t i = 0; i < count; ++i) {
      const Corner& from = corners[i];
      const Corner& to = corners[(i + 1) % count];
      const float a = distance(from);
      const float b = distance(to);
      if (a >= 0) kept.Append(from);
      if ((a > 0 && b < 0) || (a < 0 && b > 0)) kept.Append(mix(from, to, a / (a - b)));
    }
    return kept;
  }

  /// Appends the triangles that fill it, given the index of its first corner.
  template <class Indices>
  void AppendTriangles(Indices& indices, std::size_t first) const {
    for (std::size_t i = 2; i < count; ++i) {
      for (const std::size_t corner : {first, first + i - 1, first + i}) {
        indices.push_back(static_cast<typename Indices::value_type>(corner));
      }
    }
  }

 private:
  void Append(const Corner& corner) {
    if (count < corners.size()) corners[count++] = corner;
  }

  std::array<Corner, 8> corners;
  std::size_t count = 0;
};

}  // namespace peel
