/*
 * Adjusts a grid to its surroundings: the screen's orientation decides whether the last line is
 * aligned, and an optional mode centres the columns through the padding. Arrange writes that
 * padding before the base class places the cells, and Measure takes it out again.
 */
#include "core/widgets/layout/grid_layout_group.h"

#include "engine/base/screen.h"

namespace peel {

void GridLayoutGroup::OnWake() {
  const auto followScreen = [this] { SetAlignsLastLine(!Screen::Get().IsPortrait()); };
  Screen::Get().onChanged.Connect(this, followScreen);
  followScreen();
}

void GridLayoutGroup::SetGridPaddingLeftMiddleCenter(bool isLeftMiddleCenter) {
  if (Alignment() == ChildAlignment::MiddleLeft) Change(isLeftMiddleCentered, isLeftMiddleCenter);
}

LayoutSize GridLayoutGroup::Measure(Axis axis) const {
  LayoutSize size = GridLayout::Measure(axis);
  if (axis == Horizontal && isLeftMiddleCentered) {
    // The centring padding follows from the width, so asking for it would stop the grid shrinking.
    *size.min -= Padding().Total(axis);
    *size.preferred -= Padding().Total(axis);
  }
  return size;
}

void GridLayoutGroup::Arrange(Axis axis) {
  if (axis == Horizontal && isLeftMiddleCentered) {
    // Three columns of 100 with gaps of 10 make 3 * 110 - 10 = 320, so a width of 500 leaves a pad
    // of 90 on each side.
    const float block =
        static_cast<float>(ConstraintCount()) * (CellSize().x + Spacing().x) - Spacing().x;
    const float pad = std::trunc((GetNode().Size().x - block) / 2);
    SetPadding({pad, pad, Padding().top, Padding().bottom});
  }
  GridLayout::Arrange(axis);
}

}  // namespace peel
