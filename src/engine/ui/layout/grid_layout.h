#pragma once

#include "engine/ui/layout/layout_group.h"

namespace peel {

enum class GridConstraint {
  Flexible,      ///< As many columns as fit the width.
  FixedColumns,  ///< Filled row by row.
  FixedRows,     ///< Filled column by column.
};

/// Cells of one size, filled from the top left.
class GridLayout : public LayoutGroup {
 public:
  explicit GridLayout(Vec2 cellSize = Vec2(100), Vec2 spacing = Vec2(0));

  Vec2 CellSize() const { return cellSize; }
  void SetCellSize(Vec2 size) { Change(cellSize, size); }
  Vec2 Spacing() const { return spacing; }
  void SetSpacing(Vec2 newSpacing) { Change(spacing, newSpacing); }

  GridConstraint Constraint() const { return constraint; }
  int ConstraintCount() const { return constraintCount; }
  void SetConstraint(GridConstraint newConstraint, int count = 1);

  /// Whether a last line that is not full is aligned by itself, rather than under the others'
  /// start.
  void SetAlignsLastLine(bool aligns) { Change(alignsLastLine, aligns); }

  LayoutSize Measure(Axis axis) const override;
  void Arrange(Axis axis) override;

 private:
  Axis LineAxis() const { return constraint == GridConstraint::FixedRows ? Vertical : Horizontal; }
  int CellsPerLine() const;
  /// The length of `cells` cells and the gaps between them.
  float Span(Axis axis, int cells) const;

  Vec2 cellSize;
  Vec2 spacing;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 1;
  bool alignsLastLine = false;
};

}  // namespace peel
