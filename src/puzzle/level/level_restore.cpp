/*
 * Rebuilds a page from its loaded record in a fixed order. The record is first cut down to the
 * stickers that still count, then nested books that will not be played are dropped, one slot is
 * added per sticker set, and the stickers go back into the slots. Nested triggers and reveal steps
 * follow, since they look at what was filled. The finished flag and the camera view come last. The
 * helpers share nothing but the controller and its page, so each relies on the steps before it.
 */
#include "puzzle/level/level_restore.h"

#include "core/player/user_data.h"
#include "puzzle/board/effects/interactable_sticker_animation.h"
#include "puzzle/board/sticker_piece.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/game_controller.h"
#include "puzzle/level/first_time_level.h"
#include "puzzle/level/level_catalogue.h"
#include "puzzle/level/level_page.h"
#include "puzzle/level/level_progress.h"
#include "puzzle/modes/weekly_tournament.h"
#include "puzzle/play/nested_books.h"
#include "puzzle/play/placement.h"
#include "puzzle/powerups/bookmark_powerup.h"
#include "puzzle/reveal/paint.h"

namespace peel::LevelRestore {
namespace {

// Bounds the replay, so the loop ends even if a step leaves the distance unchanged.
constexpr int MaxReplayedRevealSteps = 10;

/// A record with stickers that the reveal has not reached was made under other steps.
void DiscardStaleRevealRecord(GameController& level) {
  if (!level.HasFTUERevealList()) return;
  const LevelPage& page = level.Page();
  const int distance = std::max(0, level.FirstTime().FtueLevelRevealDistance());
  // Looks just past the revealed part: with a distance of 5, a record that lists sticker 7 is
  // dropped whole, while one that lists 0 to 4 stays.
  for (int index = distance; index < page.StickerCount(); ++index) {
    if (page.Set(index).isBuildSticker || !level.Progress().WasPlaced(index)) continue;
    UserData::ResetLevel(level.CurrentLevelMode(), level.CurrentLevel());
    // The loaded copy goes with the stored one, or RestoreView would still be handed the old
    // camera.
    level.Progress().SetLoaded(std::nullopt);
    return;
  }
}

/// A completed book and a weekly game show no nested books.
void DropNestedBooks(GameController& level) {
  const bool isCompleted = LevelCatalogue::HasCompletedRecord(level);
  for (StickerSet& set : level.MainBook()->stickerSets) {
    // A completed level clears every set. Otherwise a weekly game clears the sets that are not
    // build stickers, and other levels keep all their books.
    if (!isCompleted && (!level.IsWeeklyLeaderboardEnabled() || set.isBuildSticker)) continue;
    // Asked before the book is cleared, so that a set without one keeps its rig for BuildSlots.
    if (set.nestedBook) set.customRig = nullptr;
    set.nestedBook = nullptr;
    set.final = nullptr;
  }
}

void BuildSlots(GameController& level) {
  LevelPage& page = level.Page();
  const bool isAnimated = !UserData::IsStickerAnimationDisabled();
  for (const StickerSet& set : page.MainBook()->stickerSets) {
    StickerSlot& slot = page.AddSlot();
    if (isAnimated) {
      slot.SetAnimation(set.animatorController);
      slot.SetAnimationRig(set.customRig);
    }
    if (level.Placing().RevealsBySticker()) {
      for (const Ref<StickerSlot>& later : set.stickersToReveal) later->HideSticker();
    }
    if (level.IsWeeklyLeaderboardEnabled()) {
      level.Placing().HandleMovingSticker(slot.StickerIndex(), /*withDelay=*/false);
    }
  }
}

void HideUnrevealedSlots(GameController& level) {
  if (!level.HasFTUERevealList()) return;
  const LevelPage& page = level.Page();
  const bool isWeekly = level.IsWeeklyLeaderboardEnabled();
  int toShow = level.FirstTime().FtueLevelRevealDistance();
  for (int place = 0; place < page.StickerCount(); ++place) {
    const int index = isWeekly ? level.Weekly().StickerAt(place) : place;
    // Nested stickers of a weekly game use up none of the distance. With 3 to show and a nested
    // sticker at place 1, places 0, 2 and 3 stay visible. Build stickers are never hidden, but use
    // up distance when they fall within it.
    if (toShow > 0 && !(isWeekly && level.Nested().IsNestedSticker(index))) {
      --toShow;
    } else if (!page.Set(index).isBuildSticker) {
      page.Slot(index).HideSticker();
    }
  }
}

// Being placed wins over being bookmarked. On a count level of 6 with 10 stickers, 6 to 9 are
// filled whatever the record says.
void RestoreSticker(GameController& level, int index) {
  const FirstTimeLevel& firstTime = level.FirstTime();
  const bool isPreplaced = firstTime.IsCountLevel() && index >= firstTime.FtueLevelCount();
  if (isPreplaced || level.Progress().WasPlaced(index) || level.Page().Set(index).isBuildSticker) {
    level.Placing().PlaceDirectly(index);
  } else if (level.Progress().WasBookmarked(index)) {
    level.Bookmark().BookmarkSticker(index, /*decreaseStack=*/false);
  }
}

// Needs a set with a nested book, and must follow RestoreSticker, because it asks whether the
// trigger slot is filled.
void RestoreNestedTrigger(const StickerSet& set) {
  StickerSlot& slot = *set.stickerSlot;
  Book& book = *set.nestedBook;
  if (!book.IsCompleted()) {
    if (slot.IsFilled()) slot.GetNode().Add<InteractableStickerAnimation>();
    return;
  }
  if (const Ref<StickerPiece> piece = slot.GetStickerPiece()) {
    piece->SetStickerPieceOnFilled(set.final);
    // SpreadPaint::HandlePaintSticker reads this flag, and starts no blob for a trigger without
    // it.
    piece->SetHasTransformedToFinalSprite(true);
    slot.PlayAnimation();
  }
  for (const Ref<Paint>& blob : book.GetNode().FindAllInChildren<Paint>(Search::IncludeInactive)) {
    blob->GetNode().Destroy();
  }
}

// Steps on while the loaded count reaches the distance. With distances of 5, 10 and 20, a count of
// 12 takes two steps and stops at 20; a count of exactly 10 does the same.
void ReplayRevealSteps(GameController& level) {
  if (!level.HasFTUERevealList()) return;
  FirstTimeLevel& firstTime = level.FirstTime();
  for (int step = 0; step < MaxReplayedRevealSteps; ++step) {
    const int distance = firstTime.FtueLevelRevealDistance();
    if (level.Progress().LoadedPlacedCount() < distance) return;
    if (distance >= level.MaxPlacedStickersCount()) return;
    firstTime.NextFTUERevealStep(/*animate=*/false);
  }
}

/// Only the stickers that really went back on the page count, whatever else the record lists.
bool IsRestoredFinished(const GameController& level) {
  int needed = level.MaxPlacedStickersCount();
  if (level.IsWeeklyLeaderboardEnabled() && level.Metadata()) {
    needed -= static_cast<int>(level.Metadata()->nestedStickers.size());
  }
  // A record with nothing placed is never finished, even when the page already meets the needed
  // count.
  return level.Progress().LoadedPlacedCount() > 0 && level.PlacedStickersCount() >= needed;
}

}  // namespace

void SetupStickers(GameController& level) {
  LevelPage& page = level.Page();
  if (level.IsWeeklyLeaderboardEnabled()) level.Weekly().SetupSpawnOrder();
  // Build stickers are not the player's to place: 30 sets with 2 of them make 28.
  level.Progress().maxPlacedStickersCount = page.StickerCount() - page.BuildStickersCount();
  // A record counts only what goes back on the page: no index past its sets, no build sticker.
  level.Progress().KeepLoadedStickers([&page](int index) {
    return index >= 0 && index < page.StickerCount() && !page.Set(index).isBuildSticker;
  });
  DiscardStaleRevealRecord(level);
  DropNestedBooks(level);
  BuildSlots(level);
  HideUnrevealedSlots(level);

  const std::vector<StickerSet>& sets = page.MainBook()->stickerSets;
  for (const StickerSet& set : sets) {
    if (set.nestedBook) set.nestedBook->SetTriggerSticker(set.stickerSlot);
  }
  // All stickers go back before any trigger is restored, which keeps the two loops apart.
  for (int index = 0; index < page.StickerCount(); ++index) RestoreSticker(level, index);
  for (const StickerSet& set : sets) {
    if (set.nestedBook) RestoreNestedTrigger(set);
  }
  ReplayRevealSteps(level);

  level.state.isFinished = IsRestoredFinished(level);
  RestoreView(level, level.Progress().Loaded());
}

// Also ends the set-up of a reverse level. Without a record the camera keeps its present view.
void RestoreView(const GameController& level, const std::optional<LevelInfo>& record) {
  CameraController& camera = *CameraController::Instance();
  camera.SetBoundaryCollider(level.MainBook()->GetCollider());
  if (record) camera.LoadCameraSettings(Vec2(record->camPosition), record->orthoSize);
  camera.UpdateBoundaryAfterDelay();
}

}  // namespace peel::LevelRestore
