/*
 * Reads the limits and addresses for probing the connection, and passes them to the shared
 * ConnectionMonitor together with the wall's two callbacks.
 */
#include "shell/offline/offline_settings.h"

#include "engine/base/log.h"

namespace peel {

OrvoOfflineDetectionSettingsProvider::OrvoOfflineDetectionSettingsProvider(
    const JsonReader& offline) {
  constexpr int LongestSeconds = 600;
  settings.pingTimeout = offline["pingTimeout"].Float(0, LongestSeconds);
  settings.webRequestTimeout = offline["webRequestTimeout"].Int(0, LongestSeconds);
  // Unlike the timeouts, the tries and the delay have a floor above 0.
  settings.maxRetries = offline["maxRetries"].Int(1, 100);
  settings.delayBetweenTrials = offline["delayBetweenTrials"].Float(0.1f, LongestSeconds);
  for (const JsonReader& url : offline["urlsToPing"].Items()) {
    settings.urlsToPing.push_back(url.Text());
  }
}

void OrvoOfflineDetectionSettingsProvider::StartMonitor(Callback<> onLost,
                                                        Callback<> onRestored) const {
  LogInfo("No Internet No Play tracking started");
  ConnectionMonitor& monitor = ConnectionMonitor::Get();
  // Both callbacks are connected before Start, so a result reported during the start reaches them
  // too.
  monitor.onConnectionLost.Connect(std::move(onLost));
  monitor.onConnectionRestored.Connect(std::move(onRestored));
  monitor.Start(settings);
}

}  // namespace peel
