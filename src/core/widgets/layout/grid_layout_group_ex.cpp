/*
 * Watches the number of children after each frame's updates and, when it differs from the last one
 * noted, starts a routine that sets the column count, centres the alignment and rebuilds the
 * layout.
 */
#include "core/widgets/layout/grid_layout_group_ex.h"

#include "engine/ui/layout/grid_layout.h"

namespace peel {

int BalancedColumnCount(int count, int maxColumnCount) {
  const int most = std::max(1, maxColumnCount);
  if (count <= most) return most;
  // Both divisions round up: 9 cells in at most 4 columns need 8 / 4 + 1 = 3 rows, and so 8 / 3 +
  // 1 = 3 columns.
  const int rows = (count - 1) / most + 1;
  return (count - 1) / rows + 1;
}

void GridLayoutGroupEx::UpdateLayout(int frameDelay) {
  if (!balancing.IsRunning()) balancing = StartRoutine(BalanceRoutine(frameDelay));
}

void GridLayoutGroupEx::LateUpdate() {
  if (GetNode().ChildCount() != lastChildCount) UpdateLayout();
}

Routine GridLayoutGroupEx::BalanceRoutine(int frameDelay) {
  Node& container = GetNode();
  // Noted before the wait, so a child added meanwhile still differs afterwards and brings another
  // run.
  lastChildCount = container.ChildCount();
  co_await WaitFrames(frameDelay);

  GridLayout& grid = container.Get<GridLayout>();
  grid.SetConstraint(GridConstraint::FixedColumns,
                     BalancedColumnCount(container.ChildCount(), maxColumnCount));
  // The alignments are listed in rows of three; this takes the middle one of the grid's own row.
  grid.SetAlignment(static_cast<ChildAlignment>(static_cast<int>(grid.Alignment()) / 3 * 3 + 1));
  grid.SetAlignsLastLine(true);
  Layouts::RebuildNow(container);
}

}  // namespace peel
