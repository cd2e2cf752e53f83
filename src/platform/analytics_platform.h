#pragma once

#include <string>
#include <string_view>

#include "engine/base/ambient.h"
#include "engine/base/callback.h"
#include "platform/event_data.h"

namespace peel {

/// The analytics platform that receives milestone and ad-impression events. Crash reports and
/// remote configuration come with it and work once it is available.
class AnalyticsPlatform : public Ambient<AnalyticsPlatform> {
 public:
  virtual ~AnalyticsPlatform() = default;

  /// Answers whether the platform can run on this device.
  virtual void CheckDependencies(Callback<bool> onChecked) = 0;
  virtual void LogEvent(std::string_view name, const EventData& parameters = {}) = 0;
  virtual std::string Version() const = 0;
};

}  // namespace peel
