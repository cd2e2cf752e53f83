/*
 * Converts between ticks and calendar dates by way of chrono's count of days from 1970. Years and
 * months are clamped before chrono sees them, while days and times are added as saturating spans.
 */
#include "engine/base/date_time.h"

#include <chrono>

#include <fmt/core.h>

namespace peel {
namespace {

constexpr int LastYear = 9999;

std::chrono::sys_days DayOf(DateTime time) {
  return std::chrono::sys_days(std::chrono::days(time.UnixDays()));
}

std::chrono::year_month MonthOf(int year, int month) {
  return std::chrono::year(Clamp(year, 1, LastYear)) / Clamp(month, 1, 12);
}

}  // namespace

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second) {
  const std::chrono::sys_days first = MonthOf(year, month) / 1;
  // Counting days from the first lets any day carry over: 31 April is 1 April plus 30 days, so 1
  // May, and day 0 is the last of the month before.
  const auto days = static_cast<double>(first.time_since_epoch().count()) + day - 1;
  return UnixEpoch().AddDays(days).AddSeconds(hour * 3600.0 + minute * 60.0 + second);
}

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(unsigned{(MonthOf(year, month) / std::chrono::last).day()});
}

int DateTime::Year() const { return int{std::chrono::year_month_day(DayOf(*this)).year()}; }

int DateTime::Month() const {
  return static_cast<int>(unsigned{std::chrono::year_month_day(DayOf(*this)).month()});
}

int DateTime::Day() const {
  return static_cast<int>(unsigned{std::chrono::year_month_day(DayOf(*this)).day()});
}

int DateTime::DayOfWeek() const {
  return static_cast<int>(std::chrono::weekday(DayOf(*this)).c_encoding());
}

DateTime DateTime::AddMonths(int count) const {
  // Months are counted from year 0, so the lower bound 12 is January of year 1. For 31 January
  // 2023 plus one month, 24277 gives year 2023 and month 2, and the day drops to 28.
  const int months = Clamp(SaturatingAdd(Year() * 12 + Month() - 1, count), 12, LastYear * 12 + 11);
  const int year = months / 12;
  const int month = months % 12 + 1;
  return FromDate(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(),
                     Minute(), Second());
}

}  // namespace peel
