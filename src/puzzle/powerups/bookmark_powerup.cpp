#include "puzzle/powerups/bookmark_powerup.h"

#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/input/instruction_tap_sticker_ui.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/flow/mission_reports.h"
#include "puzzle/game_controller.h"
#include "puzzle/level/level_page.h"
#include "puzzle/level/level_progress.h"

namespace peel {
namespace {

void ReleaseOtherButtons() {
  InGameUIController::Instance()->RevokeForceDisablePowerUpCompass();
  InGameUIController::Instance()->RevokeForceDisablePowerUpHint();
}

void HideInstruction() {
  InstructionTapStickerUI& instruction = *InstructionTapStickerUI::Instance();
  if (instruction.IsVisible()) instruction.Hide();
}

}  // namespace

void BookmarkPowerup::PowerupBookmark() {
  // The mode switches off the other ways out: a second tap on its button is the player's own.
  if (IsActive()) return CancelPowerupBookmark();
  const auto canBeMarked = [this](const Ref<StickerSlot>& slot) { return CanBeMarked(*slot); };
  if (std::ranges::none_of(level.Page().Slots(), canBeMarked)) return;
  level.DisableStickerUIInput();
  isPowerupBookmarkActive = true;
  InGameUIController::Instance()->ForceDisablePowerUpCompass();
  InGameUIController::Instance()->ForceDisablePowerUpHint();
  InstructionTapStickerUI::Instance()->Show();
}

bool BookmarkPowerup::CanBeMarked(const StickerSlot& slot) const {
  if (slot.IsFilled() || slot.IsBookmarked() || slot.IsHintHighlighted() || slot.IsHidden()) {
    return false;
  }
  if (slot.IsActiveInHierarchy()) return true;
  // A closed book can still be opened, once its sticker is on the page.
  const Ref<StickerSlot> trigger = slot.BookParent()->StickerTrigger();
  return trigger && trigger->IsFilled();
}

void BookmarkPowerup::BookmarkSticker(int stickerIndex, bool decreaseStack) {
  StickerSlot& slot = level.Page().Slot(stickerIndex);
  if (slot.IsBookmarked()) return;
  const auto mark = [this, &slot, stickerIndex] {
    slot.SetBookmark();
    level.Progress().current.bookmarkedStickers.push_back(stickerIndex);
  };
  // Analytics counts on this for the marks of a resumed level too.
  const auto report = [level = &level] { level->Missions().TrackPowerUpUsed("bookmark"); };
  if (decreaseStack) {
    // Taken with the mark that it leaves in the level's record, in one save that the report
    // follows.
    Grant("bookmark")
        .Give([mark] {
          UserData::AddPowerup(PowerupType::Bookmark, -1);
          UserData::SetPowerupBookmarkUsed(SaturatingAdd(UserData::PowerupBookmarkUsed(), 1));
          mark();
        })
        .Then(report)
        .Commit();
    ReleaseOtherButtons();
  } else {
    mark();
    report();
  }
  level.EnableStickerUIInput();
  isPowerupBookmarkActive = false;
  level.onStickerBookmark.Raise();
}

void BookmarkPowerup::CancelPowerupBookmark() {
  if (!std::exchange(isPowerupBookmarkActive, false)) return;
  level.EnableStickerUIInput();
  ReleaseOtherButtons();
  HideInstruction();
  level.onPowerupCanceled.Raise(PowerupType::Bookmark);
}

void BookmarkPowerup::OnStickerBookmarked() { HideInstruction(); }

}  // namespace peel
