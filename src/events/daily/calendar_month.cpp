#include "events/daily/calendar_month.h"

#include "engine/base/date_time.h"

namespace peel {

CalendarMonth CalendarMonth::Of(int year, int month) {
  CalendarMonth layout;
  const DateTime first = DateTime::FromDate(year, month, 1);
  const DateTime lastBefore = first.AddDays(-1);
  const int weekday = lastBefore.DayOfWeek();
  // A month before that ended on a Saturday leaves the first week to this one.
  if (weekday != Week - 1) {
    layout.leading = weekday + 1;
    layout.firstLeadingDay = lastBefore.Day() - weekday;
  }
  layout.days = DateTime::DaysInMonth(year, month);
  const int cells = layout.leading + layout.days;
  layout.trailing = 35 - cells > 0 ? 35 - cells : 42 - cells;
  return layout;
}

}  // namespace peel
