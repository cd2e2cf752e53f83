/*
 * Passes a line to the taps first, then to the current sink or, with none set, to standard error.
 * Each redirect keeps the sink it replaced and puts it back, so nested redirects must end in
 * reverse order.
 */
#include "engine/base/log.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "engine/base/log_tap.h"

namespace peel {
namespace {

LogRedirect::Sink currentSink;
std::vector<LogTap*> taps;
bool isTapping = false;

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
  if (!taps.empty() && !isTapping) {
    isTapping = true;
    // Clears the flag even when a listener throws; otherwise the taps would stay deaf from then
    // on.
    struct Done {
      ~Done() { isTapping = false; }
    } done;
    for (LogTap* tap : taps) tap->listener(level, message);
  }
  if (currentSink) return currentSink(level, message);
  std::fputs(fmt::format("{}{}\n", Label(level), message).c_str(), stderr);
}

LogRedirect::LogRedirect(Sink sink) : previous(std::exchange(currentSink, std::move(sink))) {}

LogRedirect::~LogRedirect() { currentSink = std::move(previous); }

LogTap::LogTap(Listener listener) : listener(std::move(listener)) { taps.push_back(this); }

LogTap::~LogTap() { std::erase(taps, this); }

}  // namespace peel
