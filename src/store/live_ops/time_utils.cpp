/*
 * Turns a number of seconds into countdown text, either with unit letters or as a padded clock
 * that hands over to the unit form from one day on.
 */
#include "store/live_ops/time_utils.h"

#include <fmt/format.h>

namespace peel::TimeUtils {
namespace {

constexpr int64_t Day = 86400, Hour = 3600, Minute = 60;

}  // namespace

std::string FormatTime(int64_t seconds) {
  const int64_t s = seconds > 0 ? seconds : 0;
  const int64_t days = s / Day, hours = s % Day / Hour, minutes = s % Hour / Minute;
  const int64_t rest = s % Minute;
  // Only the two largest units are kept: 90061 gives "1d 1h", and 86459 gives "1d".
  if (s >= Day) return hours == 0 ? fmt::format("{}d", days) : fmt::format("{}d {}h", days, hours);
  if (hours > 0) {
    // Less than a whole minute is dropped here, so 7259 gives "2h".
    return s % Hour >= Minute ? fmt::format("{}h {}m", hours, minutes) : fmt::format("{}h", hours);
  }
  if (s % Hour >= Minute) {
    return rest > 0 ? fmt::format("{}m {}s", minutes, rest) : fmt::format("{}m", minutes);
  }
  return rest > 0 ? fmt::format("{}s", rest) : std::string();
}

std::string CustomFormatTime(int64_t seconds) {
  if (seconds >= Day) return FormatTime(seconds);
  const int64_t s = seconds > 0 ? seconds : 0;
  // 3725 splits into 1, 2 and 5, giving "01 : 02 : 05".
  return CastLeadingZeroOnTime(s / Hour) + " : " + CastLeadingZeroOnTime(s % Hour / Minute) +
         " : " + CastLeadingZeroOnTime(s % Minute);
}

std::string CastLeadingZeroOnTime(int64_t number) {
  if (number <= 0) return "00";
  return number > 9 ? std::to_string(number) : "0" + std::to_string(number);
}

}  // namespace peel::TimeUtils
