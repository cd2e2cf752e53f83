#pragma once

#include "platform/connection_monitor.h"
#include "platform/local/stand_in.h"

namespace peel {

/// The device's network, which is up unless switched, and the monitor that watches it.
class LocalNetwork : public ConnectionMonitor, public StandIn {
 public:
  explicit LocalNetwork(LocalContext& context);

  void Start(const ConnectionProbeSettings& probeSettings) override;
  bool IsConnected() const override { return isConnected; }
  bool IsInternetReachable() const override { return !IsFailing(); }

 private:
  /// Reports a change once the probes would have noticed it.
  void ScheduleVerdict();

  ConnectionProbeSettings settings;
  bool isConnected = true;
};

}  // namespace peel
