#pragma once

#include "core/framework/scene_singleton.h"
#include "engine/base/signal.h"
#include "shell/offline/offline_wall_view.h"

namespace peel {

/// The wall that stops play while the device is offline, unless the player may play without a
/// connection.
class CustomOfflineDetection : public SceneSingleton<CustomOfflineDetection> {
 public:
  void StartMonitoring();
  /// Follows a change of the remote variables.
  void SetupInternetPopupEnabled();
  /// Switches the wall off or on by the player's right to play offline.
  void InitializeNoAdsOfflinePlay();

  static void TurnOn();
  static void TurnOff();
  static bool IsInterrupted();
  static bool IsNoConnectionPopupShown();

  static inline Signal<> onOfflinePopupOpened;
  static inline Signal<> onOfflinePopupClosed;

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  Routine StartMonitoringRoutine();
  Routine SetupRoutine();
  Routine ShowRoutine();
  Routine OfferOfflinePlayRoutine();
  void ListenToRights();
  static void OnRemoveAdsRightChanged();
  void ShowPopup();
  void HidePopup();

  OfflineWallView view;
  RoutineHandle showing;
  RoutineHandle offering;
  bool isConnectionMonitorInitialized = false;
  bool isStartMonitoring = false;
  bool hasInitializedListeners = false;
  bool isInterrupted = false;
  bool popupShown = false;
};

}  // namespace peel
