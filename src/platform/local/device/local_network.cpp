#include "platform/local/device/local_network.h"

#include <algorithm>

namespace peel {

LocalNetwork::LocalNetwork(LocalContext& context) : StandIn(context, "network", Reach::Device) {
  context.network = this;
}

void LocalNetwork::Start(const ConnectionProbeSettings& probeSettings) {
  settings = probeSettings;
  // Keeps a repeated Start from connecting twice.
  onModeChanged.Disconnect(this);
  onModeChanged.Connect(this, &LocalNetwork::ScheduleVerdict);
  ScheduleVerdict();
}

void LocalNetwork::ScheduleVerdict() {
  const bool isReachable = IsInternetReachable();
  // With 3 retries and a delay of 2, a loss is reported after 6 and a recovery after 2.
  const int trials = isReachable ? 1 : std::max(1, settings.maxRetries);
  After(trials * double{settings.delayBetweenTrials}, [this, isReachable] {
    // Drops a verdict that was overtaken by another switch or already reported.
    if (isReachable != IsInternetReachable() || isReachable == isConnected) return;
    isConnected = isReachable;
    (isConnected ? onConnectionRestored : onConnectionLost).Raise();
  });
}

}  // namespace peel
