#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/base/ambient.h"
#include "engine/base/signal.h"

namespace peel {

/// Where an exception ends up when nobody is left to catch it. Crash reporting listens here, and so
/// do the tests.
class Faults : public Ambient<Faults> {
 public:
  /// Logs and reports the exception being handled. Call it from a catch block.
  static void ReportCurrent(std::string_view where);

  int Count() const { return count; }

  /// Raised with a description of each fault.
  Signal<const std::string&> onReported;

 private:
  int count = 0;
  bool isReporting = false;
};

/// Runs game code on the engine's behalf: an exception is reported, and the frame goes on.
template <class Function>
void Guarded(std::string_view where, Function&& function) {
  try {
    std::forward<Function>(function)();
  } catch (...) {
    Faults::ReportCurrent(where);
  }
}

}  // namespace peel
