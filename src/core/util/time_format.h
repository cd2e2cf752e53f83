#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"

namespace peel {

namespace Utils {

constexpr DateTime ConvertUnixTimeStampToDateTime(int64_t timeStamp) {
  return DateTime::FromUnixSeconds(timeStamp);
}
constexpr int64_t ConvertDateTimeToUnixTimeStamp(DateTime utc) { return utc.UnixSeconds(); }
/// The same for a time in the device's zone, or one that names no zone.
int64_t ConvertLocalDateTimeToUnixTimeStamp(DateTime local);

}  // namespace Utils

/// Time stamps and countdown texts, all in whole seconds. The texts drop a minus sign.
namespace LongExtensions {

/// Whole days and weeks between two time stamps; 0 when the clock went back.
int64_t DaysElapsedSince(int64_t currentTimeStamp, int64_t lastTimeStamp);
int64_t WeeksElapsedSince(int64_t currentTimeStamp, int64_t lastTimeStamp);

constexpr DateTime ToDateTimeStamp(int64_t unixTimeStamp) {
  return DateTime::FromUnixSeconds(unixTimeStamp);
}
constexpr DateTime ToDate(int64_t unixDays) {
  return DateTime::UnixEpoch().AddDays(static_cast<double>(unixDays));
}

/// The seconds from `timeStamp` until `startDate`; negative once that has passed.
constexpr int64_t ToIncomingSeconds(DateTime timeStamp, DateTime startDate) {
  return (startDate - timeStamp).WholeSeconds();
}

/// "01:01:01". Days are dropped, but exactly one is "24:00:00".
std::string ToFormattedTime(int64_t seconds);
/// "00:59". Hours are dropped, but exactly one is "01:00:00".
std::string ToFormattedTimeMinutely(int64_t seconds);

/// A clock up to a day, then "3d 4h"; or with `minutely`, a clock up to an hour, then "2h 5m".
std::string ToCustomTimeFormat(int64_t totalSeconds, bool minutely = false);

/// The largest unit alone, "5m"; the longer version adds the next one below a day, "5m 3s".
std::string ToCustomSimplifiedTimeFormat(int64_t totalSeconds, bool isLongerVersion = false);

}  // namespace LongExtensions

namespace MonthUtils {

/// "January" for 1 and below, "December" for 12 and above.
std::string_view GetMonthName(int monthNumber);

}  // namespace MonthUtils

/// "Monday, June 1, 2026".
std::string ToLongDateText(DateTime date);

}  // namespace peel
