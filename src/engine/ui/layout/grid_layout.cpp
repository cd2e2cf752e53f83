/*
 * Placed children are numbered in order and cut into lines of CellsPerLine cells, which are
 * columns for FixedRows and rows otherwise. Arrange handles one axis per call and works the
 * numbering out afresh, so both calls must see the same children and width to agree on a cell.
 */
#include "engine/ui/layout/grid_layout.h"

namespace peel {
namespace {

/// Lets a cell fit that misses only by rounding.
constexpr float FitTolerance = 0.01f;

// Rounds up: 7 cells at 3 to a line need 3 lines.
int LinesFor(int cells, int cellsPerLine) {
  return cells == 0 ? 0 : (cells - 1) / cellsPerLine + 1;
}

}  // namespace

GridLayout::GridLayout(Vec2 cellSize, Vec2 spacing) : cellSize(cellSize), spacing(spacing) {}

void GridLayout::SetConstraint(GridConstraint newConstraint, int count) {
  Change(constraint, newConstraint);
  // At least 1, since the count serves as a divisor.
  Change(constraintCount, std::max(1, count));
}

int GridLayout::CellsPerLine() const {
  if (constraint != GridConstraint::Flexible) return constraintCount;
  // One spacing is added because the last cell has no gap after it: a width of 320 holds three
  // cells of 100 with gaps of 10, as 330 / 110 is 3.
  const float room = InnerSize(Horizontal) + spacing.x + FitTolerance;
  return std::max(1, FloorToInt(room / std::max(cellSize.x + spacing.x, FitTolerance)));
}

float GridLayout::Span(Axis axis, int cells) const {
  return cells > 0 ? static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis]
                   : 0;
}

LayoutSize GridLayout::Measure(Axis axis) const {
  const float margins = Padding().Total(axis);
  if (axis == Horizontal && constraint == GridConstraint::Flexible) {
    // Asks for one column at least and a single row at best; the width granted then sets the
    // columns.
    return {margins + cellSize.x, margins + Span(axis, PlacedCount())};
  }
  const int cells = axis == LineAxis() ? constraintCount : LinesFor(PlacedCount(), CellsPerLine());
  return {margins + Span(axis, cells), margins + Span(axis, cells)};
}

void GridLayout::Arrange(Axis axis) {
  const int count = PlacedCount();
  const int perLine = CellsPerLine();
  const float step = cellSize[axis] + spacing[axis];
  int index = 0;
  for (int i = 0; i < GetNode().ChildCount(); ++i) {
    Node& child = GetNode().Child(i);
    if (!IsPlaced(child)) continue;
    const int line = index / perLine;
    // With 7 cells, 3 to a line, the last line counts 1 cell if aligned by itself, otherwise 3.
    const int inLine = std::min(perLine, alignsLastLine ? count - line * perLine : count);
    const int cells = axis == LineAxis() ? inLine : LinesFor(count, perLine);
    const int cell = axis == LineAxis() ? index % perLine : line;
    Place(child, axis, StartOf(axis, Span(axis, cells)) + step * static_cast<float>(cell),
          cellSize[axis]);
    ++index;
  }
}

}  // namespace peel
