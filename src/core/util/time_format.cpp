/*
 * Turns counts of seconds into elapsed days and weeks or countdown texts, and dates into English
 * text. The countdown functions split their total with SpanParts, then compare the total itself
 * with Minute, Hour or Day to choose between a clock and a text with units. Nothing here keeps
 * state between calls.
 */
#include "core/util/time_format.h"

#include <array>

#include <fmt/format.h>

#include "engine/base/clock.h"

namespace peel {
namespace {

constexpr int64_t Minute = 60;
constexpr int64_t Hour = 60 * Minute;
constexpr int64_t Day = 24 * Hour;
constexpr int64_t Week = 7 * Day;

// Each field is the remainder below the next larger unit, so 90061 gives 1 day, 1 hour, 1 minute
// and 1 second. The sign is dropped after dividing, which keeps even the lowest int64_t from
// overflowing in std::abs.
struct SpanParts {
  explicit SpanParts(int64_t total)
      : days(std::abs(total / Day)),
        hours(std::abs(total % Day / Hour)),
        minutes(std::abs(total % Hour / Minute)),
        seconds(std::abs(total % Minute)) {}

  int64_t days, hours, minutes, seconds;
};

int64_t Elapsed(int64_t current, int64_t last) {
  // The subtraction saturates, so extreme stamps cannot wrap round to a false positive span.
  return std::max<int64_t>(SaturatingSubtract(current, last), 0);
}

/// "2h 5m", or "2h" when the smaller unit is 0.
std::string TwoUnits(int64_t larger, char largerUnit, int64_t smaller, char smallerUnit) {
  if (smaller == 0) return fmt::format("{}{}", larger, largerUnit);
  return fmt::format("{}{} {}{}", larger, largerUnit, smaller, smallerUnit);
}

}  // namespace

int64_t Utils::ConvertLocalDateTimeToUnixTimeStamp(DateTime local) {
  return Clock::Get().ToUtc(local).UnixSeconds();
}

int64_t LongExtensions::DaysElapsedSince(int64_t currentTimeStamp, int64_t lastTimeStamp) {
  return Elapsed(currentTimeStamp, lastTimeStamp) / Day;
}

int64_t LongExtensions::WeeksElapsedSince(int64_t currentTimeStamp, int64_t lastTimeStamp) {
  return Elapsed(currentTimeStamp, lastTimeStamp) / Week;
}

std::string LongExtensions::ToFormattedTime(int64_t seconds) {
  // The split would turn 86400 into 0 hours and print "00:00:00".
  if (seconds == Day) return "24:00:00";
  const SpanParts span(seconds);
  return fmt::format("{:02}:{:02}:{:02}", span.hours, span.minutes, span.seconds);
}

std::string LongExtensions::ToFormattedTimeMinutely(int64_t seconds) {
  // An exact hour has 0 minutes left over, so it borrows the three-part clock instead of reading
  // "00:00".
  if (seconds == Hour) return ToFormattedTime(seconds);
  const SpanParts span(seconds);
  return fmt::format("{:02}:{:02}", span.minutes, span.seconds);
}

std::string LongExtensions::ToCustomTimeFormat(int64_t totalSeconds, bool minutely) {
  const SpanParts span(totalSeconds);
  if (minutely) {
    // The limit is inclusive because the clock has its own text for exactly one hour: 3600 gives
    // "01:00:00", and 7500 gives "2h 5m".
    return totalSeconds <= Hour ? ToFormattedTimeMinutely(totalSeconds)
                                : TwoUnits(span.hours, 'h', span.minutes, 'm');
  }
  return totalSeconds <= Day ? ToFormattedTime(totalSeconds)
                             : TwoUnits(span.days, 'd', span.hours, 'h');
}

std::string LongExtensions::ToCustomSimplifiedTimeFormat(int64_t totalSeconds,
                                                         bool isLongerVersion) {
  const SpanParts span(totalSeconds);
  if (totalSeconds < Minute) return fmt::format("{}s", span.seconds);
  // Passing 0 as the smaller amount makes TwoUnits leave it out: 303 gives "5m", or "5m 3s" in the
  // longer version.
  if (totalSeconds < Hour)
    return TwoUnits(span.minutes, 'm', isLongerVersion ? span.seconds : 0, 's');
  if (totalSeconds < Day) return TwoUnits(span.hours, 'h', isLongerVersion ? span.minutes : 0, 'm');
  return fmt::format("{}d", span.days);
}

std::string_view MonthUtils::GetMonthName(int monthNumber) {
  static constexpr std::array<std::string_view, 12> Names{
      "January", "February", "March",     "April",   "May",      "June",
      "July",    "August",   "September", "October", "November", "December"};
  // The clamp keeps the index within 0 to 11 for any month number.
  return Names[static_cast<size_t>(Clamp(monthNumber, 1, 12) - 1)];
}

std::string ToLongDateText(DateTime date) {
  static constexpr std::array<std::string_view, 7> Weekdays{
      "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  return fmt::format("{}, {} {}, {}", Weekdays[static_cast<size_t>(date.DayOfWeek())],
                     MonthUtils::GetMonthName(date.Month()), date.Day(), date.Year());
}

}  // namespace peel
