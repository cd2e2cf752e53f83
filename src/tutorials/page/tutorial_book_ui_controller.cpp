#include "tutorials/page/tutorial_book_ui_controller.h"

#include "core/animation/tween_sequences.h"
#include "core/levels/level_mode.h"
#include "core/save/secure_prefs.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/tray/sticker_ui.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/level_parts.h"
#include "tutorials/hands/hand_loop.h"

namespace peel {
namespace {

constexpr float IconHandLoopDuration = 0.5f;
constexpr float CameraSeconds = 0.5f;
constexpr float HandDelay = 0.25f;

GameController& TheLevel() { return *GameController::Instance(); }

void SetCardsInteractable(bool value) {
  for (const Ref<StickerUI>& card : TheLevel().Tray().StickerUIs()) card->SetIsInteractable(value);
}

}  // namespace

bool TutorialBookUIController::IsTutorialCompleted() {
  return SecurePrefs::GetBool(PrefsTutorialBook);
}

void TutorialBookUIController::OnWake() { hand.Hide(); }

void TutorialBookUIController::OnStart() {
  GameController& level = TheLevel();
  // The lesson belongs to the first book, where every player starts and whose first slot is in
  // view.
  const bool isFirstBook =
      level.CurrentLevelMode() == LevelMode::Normal && level.CurrentLevel() == 1;
  if (!isFirstBook || IsSkipTutorial()) return;
  level.onSimulationStarted.Connect(this, [this] { StartTutorial(); });
  level.onStickerUIPlaced.Connect(this, [this] { CompleteTutorial(); });
}

void TutorialBookUIController::PlayTutorial() {
  GameController& level = TheLevel();
  level.EnableStickerUIInput();
  level.Tutorial().isTutorialRunning = true;
  StartRoutine(PlayRoutine());
}

Routine TutorialBookUIController::PlayRoutine() {
  GameController& level = TheLevel();
  // A level that was left halfway has been played before.
  if (!level.Page().IsFieldEmpty()) {
    CompleteTutorial();
    co_return;
  }
  const Ref<StickerUI> card = level.Tray().FirstOpenCard();
  // Then the next right drop still ends the lesson.
  if (!card) co_return;

  CameraController& camera = *CameraController::Instance();
  camera.SetInputEnabled(false);
  InGameUIController::Instance()->ForceDisableAllPowerUps();
  const Vec2 target = level.Tutorial().GetRelatedStickerSlot(*card)->GetNode().WorldPosition();
  SetCardsInteractable(false);
  // Play begins in the frame that the camera learns the page's limits, so the glide is clamped
  // to limits that are up to date.
  camera.UpdateBoundary();
  // The camera gives its input back as it arrives, which the lesson still holds.
  const auto holdCamera = [this] {
    if (!IsCompleted()) CameraController::Instance()->SetInputEnabled(false);
  };
  camera.MoveCameraToTarget(target, CameraSeconds, Ease::OutExpo, {this, holdCamera},
                            /*isTargetClamped=*/true);
  co_await WaitSeconds(HandDelay);

  CameraController::Instance()->SetInputEnabled(false);
  AnimatePlaceSticker(card, target);
  card->SetIsInteractable(true);
}

void TutorialBookUIController::AnimatePlaceSticker(Ref<StickerUI> card, Vec2 target) {
  HandLoop::Drag(IconHandLoopDuration)
      .Play(sequencePlaceSticker, this, [this, card, target](HandPose pose) {
        // The tray may move, so the hand starts from wherever the card is.
        const Vec2 start = card->GetNode().WorldPosition();
        hand.Show(pose, Lerp(start, target, pose.travel));
      });
}

void TutorialBookUIController::HideIconHand() {
  TweenSequences::Clear(sequencePlaceSticker);
  hand.Hide();
}

void TutorialBookUIController::StopTutorial() {
  HideIconHand();
  SetCardsInteractable(true);
  InGameUIController::Instance()->RevokeForceDisableAllPowerUps();
  CameraController::Instance()->SetInputEnabled(true);
  GameController& level = TheLevel();
  level.Tutorial().isTutorialRunning = false;
  level.Compass().ResumeAudioAd();
}

}  // namespace peel
