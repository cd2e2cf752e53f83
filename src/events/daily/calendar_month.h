#pragma once

#include <optional>

namespace peel {

/// How one month lies on the calendar's grid: weeks start on Sunday, the days of the month before
/// fill the first week, hidden, and hidden days after it pad the grid to 35 or 42 cells.
struct CalendarMonth {
  static constexpr int Week = 7;
  static constexpr float BoardSmall = 1085;
  static constexpr float BoardBig = 1215.21f;

  /// The cells before day 1, which show the last days of the month before, from `firstLeadingDay`.
  int leading = 0;
  int firstLeadingDay = 0;
  int days = 0;
  int trailing = 0;

  static CalendarMonth Of(int year, int month);
  int Cells() const { return leading + days + trailing; }
  /// The board's height for the cells that hold a day. With exactly five weeks of them, the sixth
  /// row is all hidden, so the small board holds them.
  float BoardHeight() const { return leading + days > 35 ? BoardBig : BoardSmall; }
};

}  // namespace peel
