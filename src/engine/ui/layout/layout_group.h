#pragma once

#include "engine/ui/layout/layout.h"

namespace peel {

/// Where a group puts its children when they do not fill it.
enum class ChildAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

/// The margins inside a group's rectangle.
struct LayoutPadding {
  float left = 0, right = 0, top = 0, bottom = 0;

  static constexpr LayoutPadding All(float margin) { return {margin, margin, margin, margin}; }
  /// Layouts run from the left and from the top.
  constexpr float Start(Axis axis) const { return axis == Horizontal ? left : top; }
  constexpr float Total(Axis axis) const {
    return axis == Horizontal ? left + right : top + bottom;
  }

  bool operator==(const LayoutPadding&) const = default;
};

/// Base of the layouts that place their node's active children, anchoring them at its top left.
class LayoutGroup : public LayoutDriver, public LayoutSource {
 public:
  const LayoutPadding& Padding() const { return padding; }
  void SetPadding(const LayoutPadding& newPadding) { Change(padding, newPadding); }
  ChildAlignment Alignment() const { return alignment; }
  void SetAlignment(ChildAlignment newAlignment) { Change(alignment, newAlignment); }

  /// Whether a group on its parent would place `child`.
  static bool IsPlaced(const Node& child);

  /// Measure, worked out once in a pass of a rebuild, which asks again for each group above: no
  /// answer changes within a pass, as the sizes that one follows are settled before it starts.
  LayoutSize MeasureInPass(Axis axis, uint64_t pass) const;

 protected:
  int PlacedCount() const;
  /// The room inside the padding.
  float InnerSize(Axis axis) const { return GetNode().Size()[axis] - padding.Total(axis); }
  /// How far from the left or top edge a block of `length` starts, by padding and alignment.
  float StartOf(Axis axis, float length) const;
  /// Puts a child's near edge `start` from the left or top edge.
  static void Place(Node& child, Axis axis, float start, float length);

  void OnChildrenChanged() override { MarkDirty(); }
  void OnChildResized(Node& child) override;

 private:
  LayoutPadding padding;
  ChildAlignment alignment = ChildAlignment::MiddleCenter;
  mutable uint64_t measuredPass[2] = {0, 0};
  mutable LayoutSize measured[2];
};

}  // namespace peel
