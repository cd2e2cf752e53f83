/*
 * Gives the cards of several modes their own lock rule, footer and response to a tap. Each
 * Assemble here builds the base card first and then adds widgets, and the refs it keeps are used
 * later by Initialize, UpdateUI or the tap handler. Cards derived from RelockingBookUI decide
 * their lock again on each Initialize; the member card also does so on a signal, and the VIP card
 * after a counted video. The advent card is never locked and only replaces the sticker count.
 */
#include "menus/books/cards/mode_cards.h"

#include <fmt/core.h>

#include "collections/collection_controller.h"
#include "core/kit/kit.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "core/widgets/progress_bar_ui.h"
#include "engine/tween/tweens.h"
#include "menus/books/cards/card_parts.h"
#include "menus/books/popups/collection_set_ui_controller.h"
#include "menus/hard/hard_mode_controller.h"
#include "menus/library/replay_ui_controller.h"
#include "menus/linear/linear_ftue_books_controller.h"
#include "menus/main/level_starter.h"
#include "menus/premium/premium_page_menu_ui.h"
#include "puzzle/downloads/download_controller.h"
#include "shell/app_controller.h"
#include "store/membership/membership_controller.h"
#include "store/membership/popups/member_level_only_popup_ui.h"

namespace peel {

using card_parts::Plate;

// The lock is renewed first and without a check of IsInitialized, so a repeated call still picks
// up a change made elsewhere, and BookUI::Initialize starts from the new isLocked.
void RelockingBookUI::Initialize() {
  RefreshLock();
  BookUI::Initialize();
}

BookUILooks RelockingBookUI::ChooseLook() const {
  const BookUILooks menuLook = BookUI::ChooseLook();
  // Only the LinearFTUE look is replaced, and only for modes excluded from that list; other looks
  // pass through unchanged.
  const bool keepsOut = menuLook == BookUILooks::LinearFTUE &&
                        LinearFtueBooksController::IsExcludedFromLinearFtue(GetLevelMode());
  return keepsOut ? BookUILooks::Original : menuLook;
}

void RelockingBookUI::PlayOrReplay() const {
  // A finished book returns here, before the last opened mode is recorded.
  if (IsComplete()) return ReplayUIController::Instance()->Show(GetLevelMode(), LevelNumber());
  PremiumPageMenuUI::SetLastOpenedLevelModeId(GetLevelMode());
  LevelStarter::OpenLevel(GetLevelMode(), LevelNumber());
}

// ---- Hard

void BookUIHardMode::Assemble() {
  BookUI::Assemble();
  AddTag("HARD", ui::palette::Red);
  ui::LightLabel(fmt::format("Unlocks with\nLevel {}", LevelNumber()), ui::style::Body)
      .Name("textRequirement")
      .Into(textRequirement)
      .Build(*view.footer);
}

void BookUIHardMode::UpdateUI() {
  BookUI::UpdateUI();
  textRequirement->SetActive(Look() == BookUILooks::Original);
}

void BookUIHardMode::ButtonSelect_OnClick() {
  // An unfinished Hard book starts through HardModeController, so PlayOrReplay is used here only
  // for its replay popup.
  if (IsComplete()) {
    PlayOrReplay();
  } else {
    HardModeController::Play(LevelNumber());
  }
}

// ---- Collection

void BookUICollection::Assemble() {
  BookUI::Assemble();
  Plate("rectComingSoon", "COMING SOON", ui::tone::Plum)
      .Hidden(!IsComingSoon())
      .Build(*view.footer);
  card_parts::Count("progressCollection", ui::tone::Orange)
      .Hidden()
      .Into(progressCollection)
      .Build(*view.footer);
  ui::Badge("NEW")
      .Name("rectNotification")
      .At(ui::anchor::TopLeft)
      .Hidden()
      .Into(rectNotification)
      .Build(*view.body);
}

void BookUICollection::Initialize() {
  RelockingBookUI::Initialize();
  // Leaves before the badge, so a book that is still to come does not use up its one "NEW" notice.
  if (IsComingSoon()) return;
  if (isLocked) {
    SetupProgressCollectionCount();
  } else if (!UserData::HasNoticedCollectionBook(LevelNumber())) {
    rectNotification->SetActive(true);
    // Saved as soon as the badge is shown, so a later visit does not raise it again. The badge
    // itself stays until the card is tapped.
    UserData::SetHasNoticedCollectionBook(LevelNumber());
  }
}

bool BookUICollection::DecideIsLocked() {
  return !CollectionController::Instance()->IsCompleted(LevelNumber());
}

void BookUICollection::SetupProgressCollectionCount() {
  constexpr float PopSeconds = 0.3f;
  const CollectionController& collections = *CollectionController::Instance();
  const int found = collections.CurrentCollectibleCountOnLevel(LevelNumber());
  const int total = collections.CollectiblesCountOnLevel(LevelNumber());
  progressCollection->SetProgress(static_cast<float>(found), static_cast<float>(total));
  // With 2 of 4 found the bar shows; with 4 of 4 it is hidden.
  progressCollection->SetActive(found < total);
  // Initialize can run again while the last pop is still playing, so the old tween is stopped
  // before a new one drives the same scale.
  KillTweens(progressCollection);
  TweenScale(progressCollection, 1.0f, PopSeconds).From(0.0f).Ease(Ease::OutBack).Unscaled();
}

void BookUICollection::ButtonSelect_OnClick() {
  CollectionSetUIController::Instance()->Show(Metadata());
  rectNotification->SetActive(false);
}

// ---- Member

void BookUIMember::Assemble() {
  BookUI::Assemble();
  AddTag("MEMBERS", ui::palette::Orange);
  Plate("subscribeButton", "Subscribe", ui::tone::Plum, ui::Icon("crown", ui::IconSize::Small))
      .Build(*view.footer);
  UserData::onMemberOnlyLevelUnlocked.Connect(this, [this] { RefreshLock(); });
}

bool BookUIMember::DecideIsLocked() { return !UserData::IsMemberOnlyLevelUnlocked(LevelNumber()); }

// With a nextLevelIndex of 5, books up to 4 show. Book 5 shows only while subscriptions are
// enabled and the player has neither Silver nor Gold, and book 6 stays hidden.
void BookUIMember::UpdateVisibility(int nextLevelIndex) {
  const bool isOnOffer =
      AppController::IsSubscriptionEnabled() && !MembershipController::HasSilverOrGold();
  SetActive(LevelNumber() < nextLevelIndex || (LevelNumber() == nextLevelIndex && isOnOffer));
}

void BookUIMember::ButtonSelect_OnClick() {
  if (!isLocked) {
    PlayOrReplay();
  } else if (!MembershipController::HasSilverOrGold()) {
    MemberLevelOnlyPopupUI::Instance()->Show();
  }
}

// ---- VIP

void BookUIVip::Assemble() {
  BookUI::Assemble();
  AddTag("VIP", ui::palette::Plum);
  card_parts::Count("progressBar", ui::tone::Sky).Into(progressBar).Build(*view.footer);
  Plate("imageButtonRV", "Watch", ui::tone::Green, ui::Symbol("video")).Build(*view.footer);
}

// A placed sticker keeps the book open whatever the video count. With a minRvCount of 3, one video
// and no stickers leave it locked, while one video and one sticker, or three videos, open it.
bool BookUIVip::DecideIsLocked() {
  return Metadata().CountPlacedStickers(data.placedStickers) == 0 &&
         UserData::GetVipWatchRvCount(LevelNumber()) < Metadata().minRvCount;
}

void BookUIVip::UpdateUI() {
  BookUI::UpdateUI();
  if (!isLocked) return;
  progressBar->SetProgress(static_cast<float>(UserData::GetVipWatchRvCount(LevelNumber())),
                           static_cast<float>(Metadata().minRvCount));
}

void BookUIVip::ButtonSelect_OnClick() {
  if (!isLocked) return PlayOrReplay();
  static constexpr const char* Placement = "vip";
  AppController::Instance()->ShowRewardedAd(Placement,
                                            {this, [this] {
                                               // Counts before the rewards are returned, so that
                                               // the count is part of the same grant.
                                               CountVideo();
                                               return UserData::GetAccumulatedRewards(Placement);
                                             }});
}

void BookUIVip::CountVideo() {
  UserData::IncreaseVipWatchRvCount(LevelNumber());
  // DecideIsLocked compares the stored count, so the increase has to come first.
  RefreshLock();
  // The video's grant saves the count first: the bundle service hears of the unlock after that.
  if (!isLocked) {
    Grant::AfterCommit([] {
      if (const auto downloads = DownloadController::Instance()) {
        downloads->ForceCheckForDownload(LevelMode::Vip);
      }
    });
  }
}

// ---- Advent

void BookUIAdvent::SetLevelInfo() {
  // The count comes from the saved tree and feeds both StickerCount and IsComplete: 23 placed
  // stickers leave the book unfinished, 24 complete it.
  placedCount = static_cast<int>(UserData::LoadLevelTree().placedStickers.size());
}

}  // namespace peel
