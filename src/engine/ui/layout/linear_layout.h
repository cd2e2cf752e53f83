#pragma once

#include <array>
#include <vector>

#include "engine/ui/layout/layout_group.h"

namespace peel {

/// A row (from the left) or a column (from the top). Each child gets the room it prefers, less down
/// to its minimum when room is short, and its flexible share of any that is left. A child that asks
/// for nothing, such as a plain image, keeps the size it has.
class LinearLayout : public LayoutGroup {
 public:
  explicit LinearLayout(Axis direction, float spacing = 0)
      : direction(direction), spacing(spacing) {}

  Axis Direction() const { return direction; }
  void SetDirection(Axis newDirection) { Change(direction, newDirection); }
  float Spacing() const { return spacing; }
  void SetSpacing(float newSpacing) { Change(spacing, newSpacing); }
  /// Whether every child stretches to fill the room along `axis`, as if it were flexible.
  void SetExpandsChildren(Axis axis, bool expand) { Change(expands[axis], expand); }
  /// When off, children keep their own size along `axis` whatever they ask for.
  void SetControlsSize(Axis axis, bool control) { Change(controls[axis], control); }

  LayoutSize Measure(Axis axis) const override;
  void Arrange(Axis axis) override;

 private:
  struct Need {
    float min = 0, preferred = 0, flexible = 0;
  };

  Need NeedOf(const Node& child, Axis axis) const;
  float Gaps(int children) const { return spacing * static_cast<float>(std::max(0, children - 1)); }
  void ArrangeAlong();
  void ArrangeAcross(Axis axis);

  Axis direction;
  float spacing;
  std::array<bool, 2> expands{false, false};
  std::array<bool, 2> controls{true, true};
  std::vector<std::pair<Ref<Node>, Need>> needs;  ///< Kept between rebuilds for its memory only.
};

}  // namespace peel
