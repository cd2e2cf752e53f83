#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace peel {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to standard error, or to the LogRedirect in force.
void Log(LogLevel level, std::string_view message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Sends the log elsewhere for as long as it lives.
class LogRedirect {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  explicit LogRedirect(Sink sink);
  ~LogRedirect();
  LogRedirect(const LogRedirect&) = delete;
  LogRedirect& operator=(const LogRedirect&) = delete;

 private:
  Sink previous;
};

}  // namespace peel
