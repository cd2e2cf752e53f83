/*
 * Adds the developers' panels under the scene root, then lets the cheat panel's switch drive the
 * scene's idle interstitial controller if there is one.
 */
#include "devtools/devtools_scene.h"

#include "ads/idle/idle_interstitial_ad_controller.h"
#include "devtools/audio_ad_debug_panel.h"
#include "devtools/cheat_or_debug_popup_ui_controller.h"
#include "engine/scene/node.h"

namespace peel {

void AddDevToolsToMain(Node& root) {
  AddAudioAdDebugPanel(root);
  CheatOrDebugPopupUIController::AddTo(root);
  // The panel is built hidden, so the search must include inactive nodes.
  auto& panel = *root.FindInChildren<CheatOrDebugPopupUIController>(Search::IncludeInactive);
  if (auto* idle = root.FindInChildren<IdleInterstitialAdController>(Search::IncludeInactive)) {
    panel.onToggleIdleInterstitial.Connect(
        idle, &IdleInterstitialAdController::Cheat_OnToggleIdleInterstitial);
  }
}

}  // namespace peel
