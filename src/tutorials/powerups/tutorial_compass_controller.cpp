/*
 * Gives the compass lesson its level, gift and texts, and on the linear first-time road a second
 * ending. There one tap both stops the lesson and starts a routine: StopTutorial frees the level
 * but leaves the canvas up with an info panel, and the routine hides both once the compass timer
 * has run out. Off that road the base class ends the lesson. Completion is read from the saved
 * count of compass uses, so a count above 0 means done.
 */
#include "tutorials/powerups/tutorial_compass_controller.h"

#include <fmt/format.h>

#include "core/animation/tween_shortcuts.h"
#include "core/player/user_data.h"
#include "core/theme/theme.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/powerups/powerup_ui.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/game_controller.h"
#include "puzzle/modes/tutorial_hooks.h"
#include "puzzle/powerups/compass_powerup.h"
#include "shell/application/app_remote_vars.h"
#include "tutorials/hands/hand_gesture_controller.h"

namespace peel {
namespace {

constexpr int64_t TutorialLevel = 3;

}  // namespace

bool TutorialCompassController::IsTutorialCompleted() { return UserData::PowerupCompassUsed() > 0; }

void TutorialCompassController::SetIsCompleted(bool value) {
  UserData::SetPowerupCompassUsed(value ? 1 : 0);
}

bool TutorialCompassController::IsSkipTutorial() const {
  return TutorialBoosterController::IsSkipTutorial() ||
         GameController::Instance()->CurrentLevel() != TutorialLevel;
}

int TutorialCompassController::RewardAmount() const {
  return FreePowerupAmount(AppRemoteVars::RemoteVarsFreeCompass);
}

std::string TutorialCompassController::TextRewardPopupDetail() const {
  return fmt::format("You received {} <color=#BE78DC>COMPASS</color>", RewardAmount());
}

void TutorialCompassController::OnWake() {
  TutorialBoosterController::OnWake();
  boardCompassInfo->SetActive(false);
  // Read before PlayTutorial can replace it, so that a play off the linear road can put the
  // scene's own text back.
  sceneTextDetail = std::string(view.textDetailBoosterGuide->GetText());
}

void TutorialCompassController::PlayTutorial() {
  TutorialBoosterController::PlayTutorial();
  const bool isLinear = GameController::IsLinearFTUEEnabledOnStart();
  if (isLinear) {
    // Shares the signal with the base's connection: the same tap calls StopTutorial, which shows
    // the panel, and HideCompassInfo, which waits to hide it.
    hideInfoConnection =
        SelectedPowerupUI()->onPowerupClicked.Connect(this, [this] { HideCompassInfo(); });
  }
  view.textDetailBoosterGuide->SetText(isLinear ? std::string(TextDetailLinear) : sceneTextDetail);
}

// The linear branch repeats the base's release step by step, because the base would also hide the
// canvas on which the panel stands.
void TutorialCompassController::StopTutorial() {
  if (!GameController::IsLinearFTUEEnabledOnStart())
    return TutorialBoosterController::StopTutorial();
  GameController& level = *GameController::Instance();
  level.UnpauseGame(this);
  level.Tutorial().isTutorialRunning = false;
  level.EnableTouchStickerInput();
  level.EnableStickerUIInput();
  CameraController::Instance()->SetInputEnabled(true);
  // The canvas stays, for the panel, but the dimmer goes.
  view.overlayParent->SetActive(false);
  // Over the page while play goes on, the note keeps the page out from under it.
  InGameUIController::Instance()->AddNoteBelowTopBar(boardCompassInfo);
  TweenShortcuts::ScaleIn(boardCompassInfo, ui::PopInSeconds);
  HandGestureController::Instance()->HideIconHand();
  ReleaseLevel();
  HideGuideTexts();
}

void TutorialCompassController::HideCompassInfo() { StartRoutine(HideCompassInfoRoutine()); }

Routine TutorialCompassController::HideCompassInfoRoutine() {
  // Meanwhile the compass starts its clock.
  co_await WaitFrames(2);
  // Asked before the compass had started, the timer could still read 0 and the panel would go at
  // once.
  co_await WaitUntil(
      [] { return GameController::Instance()->Compass().PowerupCompassTimer() <= 0; });
  SelectedPowerupUI()->onPowerupClicked.Disconnect(std::exchange(hideInfoConnection, {}));
  // The canvas is hidden only when the shrinking has ended, or it would cut the animation off.
  TweenShortcuts::ScaleOut(boardCompassInfo, ui::PopInSeconds).OnComplete([this] {
    view.canvas->SetActive(false);
  });
}

}  // namespace peel
