#pragma once

#include <cstdint>
#include <string>

namespace peel {

/// The countdown texts of the live-ops offers. Seconds below 0 count as 0.
namespace TimeUtils {

/// "1d 1h", "2h 5m", "1m 1s", "59s"; empty for 0.
std::string FormatTime(int64_t seconds);
/// "01 : 02 : 05" below a day, FormatTime from a day on.
std::string CustomFormatTime(int64_t seconds);
/// "00" up to 0, "07", "12".
std::string CastLeadingZeroOnTime(int64_t number);

}  // namespace TimeUtils
}  // namespace peel
