/*
 * Activates a warning node when the connection is lost and deactivates it when it returns. The
 * node's own active state tells whether the wall is up, and isInterrupted holds back new warnings.
 * The static switches go through Instance(), so the component must exist before they are called.
 */
#include "shell/offline/offline_detection.h"

#include "core/framework/singleton.h"
#include "platform/orvo_analytics.h"
#include "shell/offline/offline_settings.h"

namespace peel {

void OfflineDetection::OnWake() { KeepAcrossScenes(*this); }

void OfflineDetection::OnStart() {
  GetNode().Get<OrvoOfflineDetectionSettingsProvider>().StartMonitor(
      {this, &OfflineDetection::ShowPopup}, {this, &OfflineDetection::HidePopup});
}

void OfflineDetection::TurnOn() {
  // Cleared first, since ShowPopup returns early while it is set.
  Instance()->isInterrupted = false;
  const bool isOnline = ConnectionMonitor::Get().IsConnected();
  if (!isOnline && !IsNoConnectionPopupShown()) Instance()->ShowPopup();
}

void OfflineDetection::TurnOff() {
  Instance()->isInterrupted = true;
  const bool isOnline = ConnectionMonitor::Get().IsConnected();
  // While offline, an open warning stays until the monitor reports the connection back.
  if (isOnline && IsNoConnectionPopupShown()) Instance()->HidePopup();
}

void OfflineDetection::ShowPopup() {
  OrvoAnalytics::DebugEvent("connection_lost");
  if (isInterrupted) return;
  warningPopup->SetActive(true);
  OrvoAnalytics::DebugEvent("offline_wall_shown");
  onOfflinePopupOpened.Raise();
}

void OfflineDetection::HidePopup() {
  OrvoAnalytics::DebugEvent("connection_restored");
  if (!warningPopup->IsActive()) return;
  warningPopup->SetActive(false);
  OrvoAnalytics::DebugEvent("offline_wall_hidden");
  onOfflinePopupClosed.Raise();
}

}  // namespace peel
