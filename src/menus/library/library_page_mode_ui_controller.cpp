/*
 * Fills the two pages over several frames and decides what a tap on each card does. Once live-ops
 * has settled, the lists are calculated, the remembered positions are brought into range and one
 * routine per page spawns the cards. RouteTaps binds each card to a plain start, an event start or
 * the replay dialog. That choice is made at binding time, so it must be bound again when a
 * purchase changes the answer.
 */
#include "menus/library/library_page_mode_ui_controller.h"

#include "core/player/user_data.h"
#include "engine/ui/controls/scroll_view.h"
#include "level_ui/capture/screen_capture_controller.h"
#include "menus/books/cards/book_ui_tle.h"
#include "menus/library/library_cards.h"
#include "menus/library/replay_ui_controller.h"
#include "menus/main/list_scrolling.h"
#include "menus/main/menu_snapshots.h"
#include "menus/main/remembered_pages.h"
#include "menus/tabs/menu_page.h"
#include "store/live_ops/balancy_manager.h"

namespace peel {
namespace {

bool IsLiveOpsSettled() {
  const Ref<BalancyManager> liveOps = BalancyManager::Instance();
  // A timeout counts as settled too, so the pages still fill when no answer comes.
  return liveOps->HasInitialized() || liveOps->IsTimedOut();
}

int IndexWithin(int index, const std::vector<InstantiatedLevel>& entries) {
  // An index of 7 with 5 entries becomes 4; an empty list gives -1.
  return std::min(index, static_cast<int>(entries.size()) - 1);
}

bool CanBeBought(const BookUI& card) {
  const LevelEventType type = card.Metadata().levelEventType;
  return card.GetLevelMode() == LevelMode::Custom && type != LevelEventType::Advent &&
         type != LevelEventType::Winter;
}

/// Only the first year's book is the player's to keep, and so to empty.
bool IsReplayable(const BookUITLE& card) {
  const std::string year = card.OverridedYear();
  return year == FirstYearOf(card.Metadata()) &&
         UserData::IsEventLevelUnlocked(card.LevelNumber()) &&
         IsBoardFull(card.Metadata(), LoadEventBoard(card.Metadata(), year));
}

}  // namespace

void LibraryPageModeUIController::OnWake() {
  if (!MenuSnapshots::IsLinearFTUEEnabledOnStart()) StartRoutine(InitializeLibraryContent());
}

Routine LibraryPageModeUIController::InitializeLibraryContent() {
  using Memory = HomePageMenuUI;
  // The events' years are only known once live-ops has answered.
  while (!IsLiveOpsSettled()) co_await NextFrame();

  const LibraryContent content = CalculateLibraryPageContent();
  // Done before the spawning, because the lists may be shorter than when the index was stored.
  Memory::SetLastProgressBookSiblingIndex(
      IndexWithin(Memory::LastProgressBookSiblingIndex(), content.progress));
  Memory::SetLastCompleteBookSiblingIndex(
      IndexWithin(Memory::LastCompleteBookSiblingIndex(), content.complete));
  progress.page->SetLocked(content.progress.empty());
  complete.page->SetLocked(content.complete.empty());

  co_await NextFrame();
  StartRoutine(SpawnCards(progress, content.progress, Memory::LastProgressBookSiblingIndex()));
  StartRoutine(SpawnCards(complete, content.complete, Memory::LastCompleteBookSiblingIndex()));
}

// Takes the entries by value: the routine runs on for many frames, after the caller's content is
// gone.
Routine LibraryPageModeUIController::SpawnCards(Page target, std::vector<InstantiatedLevel> entries,
                                                int rememberedIndex) {
  const bool isCompletePage = target.page == complete.page;
  for (const InstantiatedLevel& entry : entries) {
    // Collection books are in the calculated lists but get no card on these pages.
    if (*entry.levelMode == LevelMode::Collection) continue;
    BookUI& card = AddLibraryCard(*target.content, entry, *target.page);
    RouteTaps(card, isCompletePage);
    // Remembered so that RefreshTLE1000BookSettings can bind these cards again.
    if (isCompletePage && CanBeBought(card)) refreshedCards.emplace_back(card);

    co_await NextFrame();
    // Scrolls as soon as the remembered card exists: index 4 waits for the fifth child. An index
    // of -1 never matches, as a card has been added by now.
    if (target.content->ChildCount() == rememberedIndex + 1) {
      target.scrollRect->SetVerticalNormalizedPosition(
          ListScrolling::GetNormalizedPositionYFromTargetSiblingIndex(*target.content,
                                                                      rememberedIndex));
    }
  }
}

void LibraryPageModeUIController::RouteTaps(BookUI& card, bool isOnCompletePage) {
  const auto* eventCard = dynamic_cast<BookUITLE*>(&card);
  const bool offersReplay = eventCard && isOnCompletePage && IsReplayable(*eventCard);
  // A refresh binds the same card again; without this, one tap would run both handlers.
  card.onSelect.Disconnect(this);
  card.onSelect.Connect(this, [this, &card, eventCard, offersReplay](int) {
    // Stored before the scene changes, so that the next menu load can scroll back to this card.
    HomePageMenuUI::SetLastProgressOrCompleteBookSiblingIndex(card.GetNode().SiblingIndex());
    if (offersReplay) {
      OfferReplay(*eventCard);
    } else if (eventCard) {
      PlayEventBook(card.Metadata(), eventCard->OverridedYear());
    } else {
      PlayLibraryCard(card);
    }
  });
}

void LibraryPageModeUIController::OfferReplay(const BookUITLE& card) {
  // The callbacks below copy the year and the metadata pointer, so they don't need the card when
  // the dialog answers.
  const LevelMetadata* book = &card.Metadata();
  const std::string year = card.OverridedYear();
  const auto play = [book, year] { PlayEventBook(*book, year); };
  // The board is emptied before the start, so the game opens on a fresh one.
  const auto replay = [book, year, play] {
    ResetEventBoard(*book, year);
    play();
  };
  const auto playAndSave = [play] {
    // Set before play, which starts the scene change.
    ScreenCaptureController::SetShouldDownloadImageOnPreviewInit(true);
    play();
  };
  // The book starts from here once the video was watched, not at the tap on download.
  const auto download = [this, playAndSave] { EarnPictureDownload(this, {this, playAndSave}); };
  ReplayUIController::Instance()->Show(LevelMode::Custom, book->levelNumber, {this, replay},
                                       {this, play}, {this, download});
}

void LibraryPageModeUIController::RefreshTLE1000BookSettings() {
  // Renews the cards that are already there; the lists aren't calculated again, so no card is
  // added or moved between pages.
  for (const Ref<BookUI>& card : refreshedCards) {
    card->SetLevelInfo();
    card->SetMenuPage(complete.page);
    RouteTaps(*card, /*isOnCompletePage=*/true);
  }
}

}  // namespace peel
