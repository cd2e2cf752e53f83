/*
 * Puts up a wall when the connection is lost and takes it down when it returns, except for players
 * whose ad-free right lets them play offline. The connection monitor calls ShowPopup and
 * HidePopup, which ignore it until StartMonitoringRoutine has set isStartMonitoring. TurnOn and
 * TurnOff set isInterrupted, which holds back new walls, while popupShown records whether one is
 * up. Changes of rights and of remote variables arrive through listeners and end in those two
 * switches.
 */
#include "shell/offline/custom_offline_detection.h"

#include "collections/collection_event_popup_ui_helper.h"
#include "core/player/user_data.h"
#include "core/save/remote_vars.h"
#include "engine/routine/waits.h"
#include "engine/scene/world.h"
#include "menus/main/main_menu_ui_controller.h"
#include "platform/orvo_analytics.h"
#include "shell/app_controller.h"
#include "shell/offline/offline_settings.h"
#include "shell/tib_controller.h"
#include "store/membership/membership_controller.h"
#include "store/no_ads/permanent_no_ads_controller.h"

namespace peel {
namespace {

bool IsOfflinePlayOffered() { return RemoteVars::IsOn(AppController::RemoteVarsNoAdsOfflinePlay); }

/// Whether a right to play without ads also lets this player play offline.
bool DoesOfflineRuleApply() {
  // The second half covers a player who claimed timed ad-free play while the variable was on: the
  // claim stored this flag, so the rule still applies after the variable goes off.
  return IsOfflinePlayOffered() || UserData::IsUserWithNoAdsCanPlayOffline();
}

bool HasRemoveAds() { return TibController::Instance()->HasRemoveAds(); }
bool IsOnline() { return ConnectionMonitor::Get().IsConnected(); }

/// A level is open, or the menu is and has finished its opening popups.
bool CanInterrupt() {
  if (MainMenuUIController::Instance()) return MenuSnapshots::CanShowPopupAtBeginning();
  // With neither a menu nor a second scene the answer is false, and the wall keeps waiting.
  return World::Get().SceneCount() > 1;
}

void OfferOfflinePlay() {
  if (!IsOfflinePlayOffered() || HasRemoveAds()) return;
  PermanentNoAdsController::TryShowNoAdsOffer();
}

}  // namespace

void CustomOfflineDetection::OnWake() { view = BuildOfflineWallView(GetNode()); }

void CustomOfflineDetection::OnStart() {
  GetNode().Get<OrvoOfflineDetectionSettingsProvider>().StartMonitor(
      {this, &CustomOfflineDetection::ShowPopup}, {this, &CustomOfflineDetection::HidePopup});
  isConnectionMonitorInitialized = true;
}

void CustomOfflineDetection::StartMonitoring() { StartRoutine(StartMonitoringRoutine()); }

Routine CustomOfflineDetection::StartMonitoringRoutine() {
  co_await WaitUntil([this] { return isConnectionMonitorInitialized; });
  // Both calls settle isInterrupted before the gate opens below. This one is needed on its own,
  // since the next returns early when the offline rule does not apply.
  if (!AppController::IsInternetPopupEnabled()) TurnOff();
  InitializeNoAdsOfflinePlay();
  isStartMonitoring = true;
}

void CustomOfflineDetection::SetupInternetPopupEnabled() { StartRoutine(SetupRoutine()); }

Routine CustomOfflineDetection::SetupRoutine() {
  co_await WaitUntil([this] { return isStartMonitoring; });
  AppController::IsInternetPopupEnabled() ? InitializeNoAdsOfflinePlay() : TurnOff();
}

void CustomOfflineDetection::InitializeNoAdsOfflinePlay() {
  if (!DoesOfflineRuleApply()) return;
  // Leaves before the listeners are connected, as a permanent right does not run out with time.
  if (TibController::HasPermanentRemoveAds()) return TurnOff();
  HasRemoveAds() || !AppController::IsInternetPopupEnabled() ? TurnOff() : TurnOn();
  // The exchange answers the old value, so the listeners are connected once, although this method
  // runs again after changes of the remote variables.
  if (!std::exchange(hasInitializedListeners, true)) ListenToRights();
}

void CustomOfflineDetection::ListenToRights() {
  AppController& app = *AppController::Instance();
  app.onClaimRemoveAds.Connect(this, OnRemoveAdsRightChanged);
  app.onClaimHourlyRemoveAds.Connect(this, OnRemoveAdsRightChanged);
  // Switches off without asking HasRemoveAds, because PurchaseGrants raises this signal before it
  // claims the pack's goods, when the right may not show yet.
  app.onSubscriptionPurchased.Connect(this, [](const IAPPackSO&) {
    if (IsOfflinePlayOffered()) TurnOff();
  });
  MembershipController::Instance()->onSubscriptionExpired.Connect(this, OnRemoveAdsRightChanged);
}

void CustomOfflineDetection::OnRemoveAdsRightChanged() {
  if (!DoesOfflineRuleApply()) return;
  if (HasRemoveAds()) {
    TurnOff();
  } else if (AppController::IsInternetPopupEnabled()) {
    TurnOn();
  }
}

void CustomOfflineDetection::TurnOn() {
  CustomOfflineDetection& wall = *Instance();
  // Cleared before ShowPopup, which shows nothing while it is set.
  wall.isInterrupted = false;
  if (!IsOnline() && !wall.popupShown) wall.ShowPopup();
}

void CustomOfflineDetection::TurnOff() {
  CustomOfflineDetection& wall = *Instance();
  wall.isInterrupted = true;
  // A wall that is already up stays if the device is offline and the player has no right to play
  // on. It then closes when the connection returns, since HidePopup does not look at
  // isInterrupted.
  if (wall.popupShown && (IsOnline() || (DoesOfflineRuleApply() && HasRemoveAds()))) {
    wall.HidePopup();
  }
}

bool CustomOfflineDetection::IsInterrupted() { return Instance() && Instance()->isInterrupted; }

bool CustomOfflineDetection::IsNoConnectionPopupShown() {
  return Instance() && Instance()->popupShown;
}

void CustomOfflineDetection::ShowPopup() {
  if (!isStartMonitoring) return;
  OrvoAnalytics::DebugEvent("connection_lost");
  if (!isInterrupted) RestartRoutine(showing, ShowRoutine());
}

Routine CustomOfflineDetection::ShowRoutine() {
  co_await WaitUntil(CanInterrupt);
  // Asked again because the wait may outlast the outage, or the wall may have been switched off
  // meanwhile.
  if (IsOnline() || isInterrupted) co_return;
  view.goNoAdsOfflinePlayActive->SetActive(IsOfflinePlayOffered());
  view.goNoAdsOfflinePlayInactive->SetActive(!IsOfflinePlayOffered());
  view.Show();
  OrvoAnalytics::DebugEvent("offline_wall_shown");
  // Set before the signal, so a listener that asks IsNoConnectionPopupShown gets the new state.
  popupShown = true;
  onOfflinePopupOpened.Raise();
}

// In the menu the offer is one of the popups that open by themselves, and waits its turn; one
// that the menu did not live to show is not made.
Routine CustomOfflineDetection::OfferOfflinePlayRoutine() {
  if (const Ref<MainMenuUIController> menu = MainMenuUIController::Instance()) {
    co_await CollectionEventPopupUIHelper::WaitForTurn(*menu,
                                                       &PermanentNoAdsController::IsOfferShowing);
    if (!menu) co_return;
  }
  OfferOfflinePlay();
}

void CustomOfflineDetection::HidePopup() {
  if (!isStartMonitoring) return;
  OrvoAnalytics::DebugEvent("connection_restored");
  if (!popupShown) return;
  // The offer hangs on the end of the closing animation, so it does not open over the wall. By
  // then popupShown is already false.
  view.Hide({this, [this] { RestartRoutine(offering, OfferOfflinePlayRoutine()); }});
  OrvoAnalytics::DebugEvent("offline_wall_hidden");
  popupShown = false;
  onOfflinePopupClosed.Raise();
}

}  // namespace peel
