/*
 * Sets the column count of the grid on its own node from the screen's orientation, once on waking
 * and again at each change signal.
 */
#include "menus/layout/responsive_grid_layout.h"

#include "core/widgets/layout/grid_layout_group.h"
#include "shell/screen_orientation_controller.h"

namespace peel {

void ResponsiveGridLayout::OnWake() {
  GetNode().Get<GridLayoutGroup>().SetGridPaddingLeftMiddleCenter(isLeftMiddleCentered);
  SetGridLayoutColumn();
  // Without a controller the columns keep the count just set and don't follow later turns.
  if (const auto orientation = ScreenOrientationController::Instance()) {
    orientation->onScreenOrientationChanged.Connect(this,
                                                    &ResponsiveGridLayout::SetGridLayoutColumn);
  }
}

void ResponsiveGridLayout::SetGridLayoutColumn() {
  const bool isLandscape = ScreenOrientationController::IsLandscape();
  GetNode().Get<GridLayoutGroup>().SetConstraint(
      GridConstraint::FixedColumns,
      isLandscape ? landscapeConstraintCount : portraitConstraintCount);
}

}  // namespace peel
