#include "events/daily/calendar_month.h"

#include <gtest/gtest.h>

namespace peel {
namespace {

TEST(CalendarMonthTest, FillsWholeWeeksFromSunday) {
  struct Case {
    int year, month, leading, firstLeadingDay, days, trailing;
    float board;
  };
  const Case cases[] = {
      {2025, 6, 0, 0, 30, 5, CalendarMonth::BoardSmall},   // May ended on a Saturday.
      {2026, 2, 0, 0, 28, 7, CalendarMonth::BoardSmall},   // Four whole weeks.
      {2025, 3, 6, 23, 31, 5, CalendarMonth::BoardBig},    // Six weeks.
      {2025, 5, 4, 27, 31, 7, CalendarMonth::BoardSmall},  // Exactly five weeks of days.
      {2026, 1, 4, 28, 31, 7, CalendarMonth::BoardSmall},  // Across the year.
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month);
    const CalendarMonth month = CalendarMonth::Of(c.year, c.month);
    EXPECT_EQ(month.leading, c.leading);
    if (c.leading > 0) EXPECT_EQ(month.firstLeadingDay, c.firstLeadingDay);
    EXPECT_EQ(month.days, c.days);
    EXPECT_EQ(month.trailing, c.trailing);
    EXPECT_EQ(month.Cells() % CalendarMonth::Week, 0);
    EXPECT_EQ(month.BoardHeight(), c.board);
  }
}

}  // namespace
}  // namespace peel
