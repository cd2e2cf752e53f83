/*
 * Stops the level when its first sticker that can be opened is placed, brings the camera to it and
 * points at it until it is tapped. OnStart connects one signal that starts the lesson and one that
 * completes it, and the second can come without the first. PlayTutorial pauses the level and lifts
 * the sticker, PlayRoutine moves the camera and then shows the hand, and StopTutorial gives back
 * what was taken.
 */
#include "tutorials/page/tutorial_nested_book_ui_controller.h"

#include "level_ui/in_game_ui_controller.h"
#include "platform/orvo_analytics.h"
#include "puzzle/board/sticker_piece.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/level_parts.h"

namespace peel {
namespace {

constexpr float CameraSeconds = 1;
constexpr float HandDelay = 1;

GameController& TheLevel() { return *GameController::Instance(); }

}  // namespace

void TutorialNestedBookUIController::OnStart() {
  if (IsSkipTutorial()) return;
  GameController& level = TheLevel();
  level.onFirstPlacedStickerInteractable.Connect(this, [this] { StartTutorial(); });
  level.onFirstStickerInteractableClicked.Connect(this,
                                                  [this] { OnFirstStickerInteractableClicked(); });
  SetupOverlayCanvas();
}

void TutorialNestedBookUIController::PlayTutorial() {
  // Marks that the pause and the power-up lock below are held. StopTutorial reads and clears it in
  // one step, so they are released once per play.
  isPlaying = true;
  GameController& level = TheLevel();
  // Before the running flag, so that the pause also stops the camera, the tray and the page.
  level.PauseGame(this);
  level.Tutorial().isTutorialRunning = true;
  level.Tutorial().SetGameHasNestedTutorial();
  InGameUIController::Instance()->ForceDisableAllPowerUps();

  // The sticker that has just been placed.
  const StickerSlot& slot = level.Page().Slot(level.Drag().CurrentStickerIndex());
  targetPosition = slot.GetNode().WorldPosition();
  if (const Ref<StickerPiece> piece = slot.GetStickerPiece()) {
    piece->SetSortingOrder(TextSortingOrder - 1);
  }
  StartRoutine(PlayRoutine());
}

Routine TutorialNestedBookUIController::PlayRoutine() {
  GameController& level = TheLevel();
  CameraController& camera = *CameraController::Instance();
  // The pause took touch away from the page, so the arrival callback gives it back; without that
  // the awaited tap could not land.
  camera.MoveCameraToTarget(TutorialHooks::CameraTargetFor(targetPosition), CameraSeconds,
                            Ease::OutExpo,
                            {this, [] { GameController::Instance()->EnableTouchStickerInput(); }},
                            /*isTargetClamped=*/false);
  camera.SetZoomBasedOnStickerSize(level.Page().Slot(level.Drag().CurrentStickerIndex()).GetSize());
  co_await WaitSeconds(HandDelay);

  // A player who tapped it meanwhile needs no hand.
  if (IsCompleted() && isHideHand) co_return;
  // The glide and the wait both last 1 second, and the camera gives its input back on arrival, so
  // it is taken again before the hand appears.
  CameraController::Instance()->SetInputEnabled(false);
  OverlayAnimation();
  ShowText();
  ShowHand();
}

void TutorialNestedBookUIController::OnFirstStickerInteractableClicked() {
  if (GameController::IsLinearFTUEEnabledOnStart()) {
    OrvoAnalytics::UiInteraction("open", "nested_book");
  }
  CompleteTutorial();
}

void TutorialNestedBookUIController::StopTutorial() {
  // A book opened before the lesson ever pointed at one completes it, with nothing to give back.
  if (!std::exchange(isPlaying, false)) return;
  GameController& level = TheLevel();
  level.UnpauseGame(this);
  level.Tutorial().isTutorialRunning = false;
  level.Compass().ResumeAudioAd();
  HideIconHand();
  HideText();
  HideOverlay();
  EnableInGamePowerUps();
}

void TutorialNestedBookUIController::EnableInGamePowerUps() const {
  InGameUIController::Instance()->RevokeForceDisableAllPowerUps();
}

}  // namespace peel
