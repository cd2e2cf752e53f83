/*
 * Eases a new player into a Normal level, either by leaving just a few stickers to place or by
 * showing the slots in steps. Set-up turns the level number into a plan and picks up the saved
 * reveal step; each later step raises and saves that step, then shows slots up to the new
 * distance. The step is shared state: the animated routine reads it when it reaches the reveal,
 * not when it starts.
 */
#include "puzzle/level/first_time_level.h"

#include "core/player/user_data.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/game_controller.h"
#include "puzzle/level/level_page.h"
#include "puzzle/modes/weekly_tournament.h"
#include "puzzle/play/nested_books.h"
#include "shell/app_controller.h"

namespace peel {
namespace {

constexpr float CameraDelay = 0.5f;
constexpr float CameraSeconds = 0.8f;
constexpr float RevealSeconds = 0.6f;
constexpr float LookSeconds = 1;

}  // namespace

FirstTimeLevel::FirstTimeLevel(GameController& level)
    : counts(AppController::Instance()->FtueCountDict()),
      reveals(AppController::Instance()->FtueRevealDict()),
      level(level) {}

void FirstTimeLevel::SetupFTUE() {
  const LevelMode& mode = level.CurrentLevelMode();
  const int64_t number = level.CurrentLevel();
  // On this return the plan keeps its defaults, so a completed level counts as neither a count
  // level nor a reveal level.
  if (mode != LevelMode::Normal || UserData::IsLevelFTUECompleted(mode, number)) return;
  plan = FirstTimePlan::For(SaturateToInt(number), counts, reveals);
  if (HasFTUERevealList()) ftueLevelRevealStep = UserData::GetLevelFTUERevealStep(mode, number);
}

int FirstTimeLevel::PreplacedStickersCount() const {
  // With 20 stickers to place and a plan count of 4, 16 start on the page; a plan count above the
  // total gives 0, not a negative number.
  return IsCountLevel() ? std::max(0, level.MaxPlacedStickersCount() - plan.count) : 0;
}

int FirstTimeLevel::FtueLevelRevealDistance() const {
  return plan.RevealDistance(ftueLevelRevealStep, level.MaxPlacedStickersCount());
}

void FirstTimeLevel::NextFTUERevealStep(bool animate) {
  ftueLevelRevealStep = SaturatingAdd(ftueLevelRevealStep, 1);
  // A step equal to the list size is still valid and shows the whole page. With steps {3, 4}, step
  // 1 shows 7 stickers, step 2 shows all, and step 3 returns here unsaved.
  if (ftueLevelRevealStep > std::ssize(plan.revealList)) return;
  UserData::SetLevelFTUERevealStep(level.CurrentLevelMode(), level.CurrentLevel(),
                                   ftueLevelRevealStep);
  // A step that ends on the last sticker must leave the camera and the input to the finale.
  if (animate && !level.HasSimulationCompleted()) {
    level.StartRoutine(RevealRoutine());
  } else {
    RevealSlots(/*animate=*/false);
  }
}

Routine FirstTimeLevel::RevealRoutine() const {
  const Ref<CameraController> camera = CameraController::Instance();
  // The view is noted before the first wait, because the zoom-out below changes it and the end of
  // the routine goes back to it.
  const Vec2 position = camera->Position();
  const float size = camera->OrthoSize();
  level.DisableStickerUIInput();
  level.DisableTouchStickerInput();
  camera->SetInputEnabled(false);
  co_await WaitSeconds(CameraDelay);

  camera->TryMoveCameraToWorldCenter(CameraSeconds);
  camera->ZoomOut(CameraSeconds);
  co_await WaitSeconds(CameraSeconds);
  RevealSlots(/*animate=*/true);
  co_await WaitSeconds(RevealSeconds + LookSeconds);

  camera->SetInputEnabled(true);
  level.RestoreStickerUIInput();
  level.EnableTouchStickerInput();
  camera->MoveCameraToTarget(position, CameraSeconds, Ease::OutExpo, {}, /*isTargetClamped=*/true);
  camera->ZoomToTarget(size, CameraSeconds);
}

void FirstTimeLevel::RevealSlots(bool animate) const {
  const LevelPage& page = level.Page();
  const bool isWeekly = level.IsWeeklyLeaderboardEnabled();
  // The distance counts no build stickers, but the last step must reach past them.
  int toShow = ftueLevelRevealStep < std::ssize(plan.revealList) ? FtueLevelRevealDistance()
                                                                 : page.StickerCount();
  for (int place = 0; place < page.StickerCount() && toShow > 0; ++place) {
    const int index = isWeekly ? level.Weekly().StickerAt(place) : place;
    if (isWeekly && level.Nested().IsNestedSticker(index)) continue;
    // Filled slots use up the distance too, since it is a running total from the first place: at
    // distance 7, with 3 of those places filled, 4 slots are revealed.
    --toShow;
    StickerSlot& slot = page.Slot(index);
    if (slot.IsFilled()) continue;
    animate ? slot.RevealStickerAnimate(RevealSeconds) : slot.RevealSticker();
  }
}

}  // namespace peel
