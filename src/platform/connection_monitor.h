#pragma once

#include <string>
#include <vector>

#include "engine/base/ambient.h"
#include "engine/base/signal.h"

namespace peel {

/// How the connection is probed.
struct ConnectionProbeSettings {
  /// Seconds allowed for one ping.
  float pingTimeout = 1;
  /// Seconds allowed for one web request.
  int webRequestTimeout = 2;
  /// Attempts before the connection counts as lost.
  int maxRetries = 2;
  float delayBetweenTrials = 1.5f;
  std::vector<std::string> urlsToPing;
};

/// Watches whether the internet can be reached.
class ConnectionMonitor : public Ambient<ConnectionMonitor> {
 public:
  virtual ~ConnectionMonitor() = default;

  /// Starts probing; the signals are raised only from then on.
  virtual void Start(const ConnectionProbeSettings& settings) = 0;

  /// The verdict of the probes: true until enough of them have failed.
  virtual bool IsConnected() const = 0;

  /// Whether the device has a network at this moment, without any probing.
  virtual bool IsInternetReachable() const = 0;

  Signal<> onConnectionLost;
  Signal<> onConnectionRestored;
};

}  // namespace peel
