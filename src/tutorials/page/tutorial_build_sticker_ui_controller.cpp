#include "tutorials/page/tutorial_build_sticker_ui_controller.h"

#include "platform/orvo_analytics.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/level/level_page.h"
#include "puzzle/level_parts.h"
#include "shell/screen_orientation_controller.h"

namespace peel {
namespace {

constexpr float StartDelay = 0.5f;

GameController& TheLevel() { return *GameController::Instance(); }

}  // namespace

void TutorialBuildStickerUIController::OnStart() {
  GameController& level = TheLevel();
  // The lesson belongs to the books that have such a sticker, and to none that failed to load.
  if (!level.MainBook() || level.Page().BuildStickersCount() == 0 || IsSkipTutorial()) return;
  level.onSimulationStarted.Connect(this, [this] { StartTutorial(); });
  level.onFirstStickerInteractableClicked.Connect(this, [this] { TrackAndCompleteTutorial(); });
  SetupOverlayCanvas();
  // Before play begins, so that no other lesson and no idle hint starts meanwhile.
  level.Tutorial().isTutorialRunning = true;
  level.Tutorial().SetGameHasNestedTutorial();
}

void TutorialBuildStickerUIController::PlayTutorial() {
  // The running flag is set already, so the pause leaves the controls alone.
  TheLevel().PauseGame(this);
  ScreenOrientationController::LockCurrentOrientation();
  StartRoutine(PlayRoutine());
}

Routine TutorialBuildStickerUIController::PlayRoutine() {
  co_await WaitSeconds(StartDelay);
  // A player who found the sticker meanwhile needs no pointing at it.
  if (isHideHand) co_return;
  GameController& level = TheLevel();
  const int sticker = level.Tutorial().BuildStickerTutorial();
  targetPosition = level.Page().Slot(sticker).GetNode().WorldPosition();
  ShowText();
  ShowHand(handContainerOffset);
  OverlayAnimation();
}

void TutorialBuildStickerUIController::TrackFtueBuildSticker() const {
  OrvoAnalytics::UiInteraction("open", "build_sticker");
}

void TutorialBuildStickerUIController::TrackAndCompleteTutorial() {
  if (GameController::IsLinearFTUEEnabledOnStart()) TrackFtueBuildSticker();
  CompleteTutorial();
}

void TutorialBuildStickerUIController::StopTutorial() {
  GameController& level = TheLevel();
  level.UnpauseGame(this);
  level.Tutorial().isTutorialRunning = false;
  level.Compass().ResumeAudioAd();
  HideIconHand();
  HideText();
  HideOverlay();
  ScreenOrientationController::UnlockCurrentOrientation();
}

}  // namespace peel
