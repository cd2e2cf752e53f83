#pragma once

#include <cstdint>
#include <string>

#include "engine/base/date_time.h"

namespace peel {

/// Named time windows that live operations can move, as a pair of remote variables each.
class RemoteEvents {
 public:
  /// Registers a window with its default ends, in unix seconds.
  static void ScheduleRemoteEvent(const std::string& eventName, int64_t start, int64_t finish);

  /// The zero date for an empty name.
  static DateTime GetRemoteEventStartDate(const std::string& eventName);
  static DateTime GetRemoteEventExpiredDate(const std::string& eventName);

  /// Both ends count as inside.
  static bool IsRemoteEventActive(const std::string& eventName);
  /// The time left, never below zero.
  static TimeSpan GetRemoteEventDuration(const std::string& eventName);
};

}  // namespace peel
