#pragma once

#include "engine/scene/component.h"

namespace peel {

/// The columns that spread `count` cells most evenly over the fewest rows: 7 cells in at most 4
/// columns take 4, and 5 take 3. It is `maxColumnCount` for a single row, and at least 1.
int BalancedColumnCount(int count, int maxColumnCount);

/// Balances the columns of the grid beside it whenever its number of children changes, and centres
/// a last row that is not full: `ui::Grid(4, cell).Add<GridLayoutGroupEx>(4)`.
class GridLayoutGroupEx : public Component {
 public:
  explicit GridLayoutGroupEx(int maxColumnCount) : maxColumnCount(maxColumnCount) {}

  /// Balances after that many frames, unless it is waiting to already.
  void UpdateLayout(int frameDelay = 0);

  int maxColumnCount;

 private:
  void LateUpdate() override;
  Routine BalanceRoutine(int frameDelay);

  int lastChildCount = 0;
  RoutineHandle balancing;
};

}  // namespace peel
