#pragma once

#include <functional>
#include <string_view>

#include "engine/base/log.h"

namespace peel {

/// Hears every line that Log writes, wherever the line then goes, for as long as it lives. What a
/// listener logs itself is not heard again.
class LogTap {
 public:
  using Listener = std::function<void(LogLevel, std::string_view)>;

  explicit LogTap(Listener listener);
  ~LogTap();
  LogTap(const LogTap&) = delete;
  LogTap& operator=(const LogTap&) = delete;

 private:
  friend void Log(LogLevel level, std::string_view message);

  Listener listener;
};

}  // namespace peel
