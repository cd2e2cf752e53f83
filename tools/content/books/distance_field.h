#pragma once

#include <vector>

#include "content/art/surface.h"

namespace peel::content {

/// For each pixel of a surface, how far it is from the edge of a shape, in the drawing's units:
/// negative inside, positive outside.
class DistanceField {
 public:
  DistanceField() = default;

  /// The shape is whatever is drawn on the surface.
  explicit DistanceField(const Surface& surface);

  /// The shape without its holes and without the gaps that a disc of `radius` cannot enter.
  /// It tells distances up to `radius` outside, and the view must leave that much room.
  DistanceField Closed(float radius) const;

  const Rect& View() const { return view; }
  const std::vector<float>& Values() const { return values; }

  /// The distance at a point of the drawing. Beyond the view it is a lower bound.
  float At(Vec2 point) const;

  /// A polygon within `tolerance` of the line where the distance is `level`. A shape in several
  /// pieces gets the rectangle around them all.
  std::vector<Vec2> Outline(float level, float tolerance) const;

 private:
  /// Turns values that merely change sign at the edge into true distances from it.
  void MeasureDistances();
  void FillHoles();
  bool IsInside(glm::ivec2 pixel, float level) const;
  float Step() const { return view.Size().x / static_cast<float>(size.x); }

  Rect view;
  glm::ivec2 size{0};
  std::vector<float> values;
};

}  // namespace peel::content
