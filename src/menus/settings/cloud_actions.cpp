#include "menus/settings/cloud_actions.h"

#include "online/server_manager.h"
#include "shell/loading/loading_overlay_controller.h"

namespace peel {
namespace {

/// The overlay owns the answer, since a load replaces the menu that asked for it.
Callback<bool> ShowOverlayUntilAnswered() {
  LoadingOverlayController* overlay = &*LoadingOverlayController::Instance();
  overlay->Show();
  return {overlay, [overlay](bool) { overlay->Hide(); }};
}

}  // namespace

void SaveToCloudUnderOverlay() { ServerManager::Instance()->SaveCloud(ShowOverlayUntilAnswered()); }

void LoadFromCloudUnderOverlay() {
  ServerManager::Instance()->LoadCloud(ShowOverlayUntilAnswered());
}

}  // namespace peel
