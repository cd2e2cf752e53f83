#pragma once

#include "engine/ui/layout/grid_layout.h"

namespace peel {

/// A grid for lists that follow the screen. In landscape it aligns its last line by itself, and it
/// can centre its block of columns while still filling them from the left.
class GridLayoutGroup : public GridLayout {
 public:
  using GridLayout::GridLayout;

  /// Only a grid that is aligned middle-left takes notice.
  void SetGridPaddingLeftMiddleCenter(bool isLeftMiddleCenter);

  LayoutSize Measure(Axis axis) const override;
  void Arrange(Axis axis) override;

 private:
  void OnWake() override;

  bool isLeftMiddleCentered = false;
};

}  // namespace peel
