#include "engine/base/log.h"

#include <cstdio>
#include <utility>

namespace peel {
namespace {

LogRedirect::Sink currentSink;

const char* Label(LogLevel level) {
  switch (level) {
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
    default:
      return "";
  }
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
  if (currentSink) return currentSink(level, message);
  std::fputs(fmt::format("{}{}\n", Label(level), message).c_str(), stderr);
}

LogRedirect::LogRedirect(Sink sink) : previous(std::exchange(currentSink, std::move(sink))) {}

LogRedirect::~LogRedirect() { currentSink = std::move(previous); }

}  // namespace peel
