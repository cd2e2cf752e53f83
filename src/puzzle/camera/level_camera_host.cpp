#include "puzzle/camera/level_camera_host.h"

#include "core/levels/level_metadata.h"
#include "level_ui/in_game_ui_controller.h"
#include "puzzle/game_controller.h"
#include "shell/app_controller.h"

namespace peel {

CameraHost::Room LevelCameraHost::InterfaceRoom() const {
  const InGameUIController& hud = *InGameUIController::Instance();
  const bool hasTray = !GameController::Instance()->IsFinished();
  return {.top = hud.GetRectTopButtonsOffset(),
          .bottom = hasTray ? hud.GetRectBottomButtonsOffset() + hud.GetBoardOffset() : 0,
          .isHiding = hud.IsAllInGameUIHiding()};
}

std::optional<float> LevelCameraHost::ZoomOutLimit() const {
  const GameController& level = *GameController::Instance();
  const bool isInPlay = !level.HasSimulationCompleted() && !level.IsFinished();
  if (!AppController::Instance()->IsZoomOutLimitEnabled() || !isInPlay || !level.Metadata()) {
    return std::nullopt;
  }
  return level.Metadata()->cameraData.zoomOutMax;
}

void LevelCameraHost::HideInterface(float duration, bool onlyHideBoard) {
  InGameUIController::Instance()->HideInGameUIAnimation(duration, onlyHideBoard);
}

}  // namespace peel
