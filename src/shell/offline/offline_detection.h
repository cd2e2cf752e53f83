#pragma once

#include "core/framework/scene_singleton.h"
#include "engine/base/signal.h"

namespace peel {

/// A plainer offline wall than the game's own, with no animation and no exception for anyone. Its
/// node also needs an OrvoOfflineDetectionSettingsProvider.
class OfflineDetection : public SceneSingleton<OfflineDetection> {
 public:
  explicit OfflineDetection(Ref<Node> warningPopup) : warningPopup(warningPopup) {}

  static void TurnOn();
  static void TurnOff();
  static bool IsInterrupted() { return Instance()->isInterrupted; }
  static bool IsNoConnectionPopupShown() { return Instance()->warningPopup->IsActive(); }

  static inline Signal<> onOfflinePopupOpened;
  static inline Signal<> onOfflinePopupClosed;

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  void ShowPopup();
  void HidePopup();

  Ref<Node> warningPopup;
  bool isInterrupted = false;
};

}  // namespace peel
