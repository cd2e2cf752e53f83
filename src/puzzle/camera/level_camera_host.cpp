/*
 * Translates the state of the level and its heads-up display into what the camera asks for,
 * keeping nothing between calls. The controllers are looked up on each call and used without a
 * null check, so they must exist by the time the camera asks.
 */
#include "puzzle/camera/level_camera_host.h"

#include "core/levels/level_metadata.h"
#include "core/util/screen_utils.h"
#include "engine/render/camera.h"
#include "level_ui/in_game_ui_controller.h"
#include "puzzle/game_controller.h"
#include "shell/app_controller.h"

namespace peel {

CameraHost::Room LevelCameraHost::InterfaceRoom() const {
  const InGameUIController& hud = *InGameUIController::Instance();
  const GameController& level = *GameController::Instance();
  // A preview has no tray, but keeps the bar with its download button; so does a finale that hides
  // the tray alone, whose bars keep their room.
  const bool isBoardAlone = hud.IsOnlyBoardHiding();
  const float bar = !level.IsFinished() || level.IsPreview() || isBoardAlone
                        ? hud.GetRectBottomButtonsOffset()
                        : 0;
  // A finished level that is no preview thus reports a bottom of 0, unless only the board is
  // hiding: then the bar's offset remains.
  const float tray = level.IsFinished() ? 0 : hud.GetBoardOffset();
  const float below =
      CameraUtils::ConvertPixelToWorldUnit(*Camera::Main(), level.RoomBelowTopBar());
  // The room below the top bar comes in pixels and is converted through the main camera, so it can
  // be added to the world offset.
  return {.top = hud.GetRectTopButtonsOffset() + below,
          .bottom = bar + tray,
          .isHiding = hud.IsAllInGameUIHiding() && !isBoardAlone};
}

std::optional<float> LevelCameraHost::ZoomOutLimit() const {
  const GameController& level = *GameController::Instance();
  // Once the simulation has completed or the level is finished, the limit no longer applies and
  // the camera gets none.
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
