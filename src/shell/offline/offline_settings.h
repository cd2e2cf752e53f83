#pragma once

#include "engine/base/json_reader.h"
#include "engine/scene/component.h"
#include "platform/connection_monitor.h"

namespace peel {

/// Holds how the connection is probed, for the wall on the same node.
class OrvoOfflineDetectionSettingsProvider : public Component {
 public:
  static constexpr const char* Name = "Offline Detection";

  explicit OrvoOfflineDetectionSettingsProvider(const JsonReader& offline);

  const ConnectionProbeSettings& GetSettings() const { return settings; }
  void ApplySettings(ConnectionProbeSettings newSettings) { settings = std::move(newSettings); }

  /// Starts the connection monitor with these settings.
  void StartMonitor(Callback<> onLost, Callback<> onRestored) const;

 private:
  ConnectionProbeSettings settings;
};

}  // namespace peel
