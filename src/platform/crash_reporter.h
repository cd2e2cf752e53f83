#pragma once

#include <string_view>

#include "engine/base/ambient.h"

namespace peel {

/// Collects the exceptions that the game did not expect. Uncaught ones reach it by themselves.
class CrashReporter : public Ambient<CrashReporter> {
 public:
  virtual ~CrashReporter() = default;

  virtual void SetReportUncaughtAsFatal(bool isFatal) = 0;

  /// Reports an exception that the game caught and survived.
  virtual void RecordException(std::string_view message) = 0;
};

}  // namespace peel
