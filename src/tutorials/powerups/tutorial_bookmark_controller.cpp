/*
 * Teaches the bookmark power-up as a chain of steps, in which the player's action in one step
 * starts the next. PlayRoutine freezes the level and shows the gift or the guide; a tap on the
 * power-up button leads to RunTutorialTapSticker, which points at an empty slot; a bookmark leads
 * to RunTutorialInfoBookmarkStay, which records completion; and another tap on the button or a
 * placed sticker ends in StopTutorial. A step drops the connection that led to it, so that it does
 * not run twice. The running flag stays up until StopTutorial clears it.
 */
#include "tutorials/tutorial_bookmark_controller.h"

#include <fmt/format.h>

#include "core/animation/tween_shortcuts.h"
#include "core/player/user_data.h"
#include "core/save/secure_prefs.h"
#include "core/theme/theme.h"
#include "engine/ui/canvas.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/powerups/powerup_ui.h"
#include "puzzle/board/book.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/level/level_catalogue.h"
#include "puzzle/level_parts.h"
#include "shell/app_controller.h"
#include "shell/application/app_remote_vars.h"
#include "tutorials/hands/hand_gesture_controller.h"

namespace peel {
namespace {

constexpr float CloseNestedBookDelay = 0.75f;
constexpr float CameraSeconds = 1;
constexpr float InfoDelay = 0.15f;

GameController& TheLevel() { return *GameController::Instance(); }

}  // namespace

bool TutorialBookmarkController::IsTutorialCompleted() {
  // Completion has no flag of its own: it is read from the usage count, and SetIsCompleted writes
  // 1 or 0 into that same count.
  return UserData::PowerupBookmarkUsed() > 0;
}

bool TutorialBookmarkController::HasCollectedBookmark() {
  return SecurePrefs::GetBool(PrefsHasCollectedBookmark);
}

bool TutorialBookmarkController::IsLinearFtueEnabled() {
  return GameController::IsLinearFTUEEnabledOnStart();
}

void TutorialBookmarkController::SetIsCompleted(bool value) {
  UserData::SetPowerupBookmarkUsed(value ? 1 : 0);
}

bool TutorialBookmarkController::IsSkipTutorial() const {
  const GameController& level = TheLevel();
  const LevelMode& mode = level.CurrentLevelMode();
  const bool isNormal = mode == LevelMode::Normal;
  if (IsLinearFtueEnabled()) {
    // On that road a lesson that is running does not hold this one back.
    if (!useTutorial || (!isRepeatable && IsCompleted()) ||
        (onlyRunAtLevelModeNormal && !isNormal)) {
      return true;
    }
  } else if (TutorialBoosterController::IsSkipTutorial()) {
    return true;
  }
  if (!AppController::IsBookmarkEnabled() || level.IsPreview()) return true;

  const int minimumLevel = IsLinearFtueEnabled() ? MinimumLevelLinearFtue : MinimumLevel;
  // A Normal level compares its own number, while the other modes ask whether the Normal level
  // with the minimum number has been completed. With a minimum of 5, for instance, Normal level 5
  // gets the lesson, but a Premium level gets it only after Normal level 5 is done.
  if (isNormal ? level.CurrentLevel() < minimumLevel
               : !LevelCatalogue::IsLevelCompleted(LevelMode::Normal, minimumLevel)) {
    return true;
  }
  if (!isNormal && mode != LevelMode::Premium && mode != LevelMode::Collection) return true;
  // One Premium level can be exempted by its metadata; while skippedLevel is unset, this exempts
  // none.
  return mode == LevelMode::Premium && skippedLevel && level.Metadata() == skippedLevel;
}

int TutorialBookmarkController::RewardAmount() const {
  return FreePowerupAmount(AppRemoteVars::RemoteVarsFreeBookmark);
}

std::string TutorialBookmarkController::TextRewardPopupDetail() const {
  return fmt::format("You received {} <color=#84A5FF>BOOKMARK</color>", RewardAmount());
}

void TutorialBookmarkController::OnWake() {
  TutorialBoosterController::OnWake();
  goInfoStay->SetActive(false);
}

void TutorialBookmarkController::PlayTutorial() { StartRoutine(PlayRoutine()); }

Routine TutorialBookmarkController::PlayRoutine() {
  GameController& level = TheLevel();
  if (IsLinearFtueEnabled()) {
    co_await WaitUntil(
        [&level] { return level.PlacedStickersCount() >= MinimumPlacedStickersLinearFtue; });
    // The sticker pointed at later is looked for in the main book, so an open nested book is
    // closed before the level freezes.
    if (level.CurrentNestedBook()) {
      co_await WaitSeconds(CloseNestedBookDelay);
      level.CloseNestedBook();
    }
  }
  FreezeLevel();
  if (HasCollectedBookmark()) {
    ShowGuide();
  } else {
    // Both flags go with the gift, in its save.
    ShowGift([] { SecurePrefs::SetBool(PrefsHasCollectedBookmark, true); });
    SecurePrefs::SetBool(PrefsHasCollectedBookmark, true);
  }
  // The gift and the guide both lead to this same tap. The connection is kept so that the handler
  // can drop it.
  tapConnection =
      SelectedPowerupUI()->onPowerupClicked.Connect(this, [this] { RunTutorialTapSticker(); });
  view.canvas->SetActive(true);
  canvasInfoStay->SetSortingLayer(SortingLayer::NestedBook);
  canvasInfoStay->SetSortingOrder(view.canvas->SortingOrder() + 1);
}

void TutorialBookmarkController::RunTutorialTapSticker() {
  PowerupUI& button = *SelectedPowerupUI();
  button.onPowerupClicked.Disconnect(std::exchange(tapConnection, {}));
  GameController& level = TheLevel();
  // Connected before the search below, so that the early return still leaves a way to the next
  // step.
  bookmarkConnection =
      level.onStickerBookmark.Connect(this, [this] { RunTutorialInfoBookmarkStay(); });

  // The running flag stays, so the level leaves the controls to this.
  level.UnpauseGame(this);
  level.EnableTouchStickerInput();
  // Lasts only when no sticker is found, so that the player can look around for one; otherwise the
  // camera is taken again once the glide has been started.
  CameraController::Instance()->SetInputEnabled(true);
  view.textButtonTap->SetActive(false);
  view.bubbleDetail->SetActive(false);
  view.overlayParent->SetActive(false);
  HandGestureController& hand = *HandGestureController::Instance();
  hand.HideIconHand();

  const int sticker = BookmarkableSticker();
  // Without one, any mark the player makes still moves the lesson on.
  if (sticker < 0) return;
  const StickerSlot& slot = level.Page().Slot(sticker);
  hand.AnimateTapSticker(slot.GetNode().WorldPosition());
  CameraController& camera = *CameraController::Instance();
  // The camera gives its input back as it arrives, which the lesson still holds.
  const auto letOnlyTapsIn = [] {
    GameController& level = TheLevel();
    level.EnableTouchStickerInput();
    // The lesson can end during the glide, and StopTutorial has then given the camera back for
    // good; the flag keeps a late arrival from taking it again.
    if (level.Tutorial().isTutorialRunning) CameraController::Instance()->SetInputEnabled(false);
  };
  // Unclamped, so that a sticker near the edge of the page can still be brought to the middle of
  // the view.
  camera.MoveCameraToTarget(slot.GetNode().WorldPosition(), CameraSeconds, Ease::OutExpo,
                            {this, letOnlyTapsIn}, /*isTargetClamped=*/false);
  camera.SetZoomBasedOnStickerSize(slot.GetSize());
  camera.SetInputEnabled(false);
}

int TutorialBookmarkController::BookmarkableSticker() {
  const GameController& level = TheLevel();
  const LevelPage& page = level.Page();
  // Takes the first match in page order. If sticker 0 is placed, 1 opens a nested book and 2 is an
  // empty slot of the main book, the result is 2; with no match it is -1. Each set visited must
  // have a slot, as it is dereferenced unchecked.
  for (int index = 0; index < page.StickerCount(); ++index) {
    const StickerSet& set = page.Set(index);
    const StickerSlot& slot = *set.stickerSlot;
    if (!set.nestedBook && !slot.IsFilled() && slot.BookParent() == level.MainBook()) return index;
  }
  return -1;
}

void TutorialBookmarkController::RunTutorialInfoBookmarkStay() {
  GameController& level = TheLevel();
  level.onStickerBookmark.Disconnect(std::exchange(bookmarkConnection, {}));
  // Either of these two ends the lesson, and StopTutorial drops both, so the other cannot end it a
  // second time.
  stopConnection = SelectedPowerupUI()->onPowerupClicked.Connect(this, [this] { StopTutorial(); });
  placedConnection = level.onStickerUIPlaced.Connect(this, [this] { StopTutorial(); });
  view.overlayParent->SetActive(false);
  HandGestureController::Instance()->HideIconHand();
  InGameUIController::Instance()->AddNoteBelowTopBar(goInfoStay);
  TweenShortcuts::ScaleIn(goInfoStay, ui::PopInSeconds).Delay(InfoDelay);
  // Saved while the note is still up, so a player who leaves the level now has completed the
  // lesson.
  SetIsCompleted(true);
}

void TutorialBookmarkController::StopTutorial() {
  GameController& level = TheLevel();
  SelectedPowerupUI()->onPowerupClicked.Disconnect(std::exchange(stopConnection, {}));
  level.onStickerUIPlaced.Disconnect(std::exchange(placedConnection, {}));
  level.UnpauseGame(this);
  view.content->SetActive(false);
  level.Tutorial().isTutorialRunning = false;
  // The unpause ran with the running flag up and so left the controls to the lesson; touch, tray
  // and camera are therefore given back one by one.
  level.EnableTouchStickerInput();
  level.EnableStickerUIInput();
  CameraController::Instance()->SetInputEnabled(true);
  Canvas::Lower(SelectedPowerupUI()->GetNode());
  // The canvas is switched off once the note has shrunk away, not before, so that the closing
  // animation can play out.
  TweenShortcuts::ScaleOut(goInfoStay, ui::PopOutSeconds).OnComplete([this] {
    view.canvas->SetActive(false);
  });
}

}  // namespace peel
