#pragma once

#include "core/framework/scene_singleton.h"
#include "engine/base/signal.h"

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
};

}  // namespace peel
