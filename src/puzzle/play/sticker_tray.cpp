/*
 * Deals the level's stickers onto the tray's cards, either refilling each freed card at once or
 * replacing the row when all its cards are done. Both ways rest on one flag: a card marked filled
 * has no sticker left to play and is free for the next deal. Immediate dealing walks dealingOrder
 * and keeps hidden stickers in heldBack, while group dealing walks the indexes and keeps its place
 * in groupEnd. In Reverse the looks of open and done cards are swapped, and the pieces on the page
 * become touchable. Cards must be set before they are bound or dealt.
 */
#include "puzzle/play/sticker_tray.h"

#include <numeric>

#include "engine/tween/tweens.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/tray/sticker_ui.h"
#include "puzzle/board/sticker_piece.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/game_controller.h"
#include "puzzle/level/level_page.h"
#include "puzzle/play/dealing.h"

namespace peel {
namespace {

constexpr float SecondsBetweenPops = 0.05f;

void Empty(StickerUI& card) {
  card.ResetUI();
  card.SetIsFilled();
}

}  // namespace

void StickerTray::SetCards(Cards newCards, Cards newDummyCards) {
  cards = std::move(newCards);
  dummyCards = std::move(newDummyCards);
}

void StickerTray::BindCards() {
  // Connects the real cards alone; the dummies send no gestures to the level from here.
  for (const Ref<StickerUI>& card : cards) {
    card->OnClicked.Connect(&level, &GameController::OnStickerClicked);
    card->OnDragged.Connect(&level, &GameController::OnStickerDragged);
    card->OnReleased.Connect(&level, &GameController::OnStickerReleased);
  }
}

void StickerTray::SetDealingOrder(std::vector<int> stickerIndexes) {
  dealingOrder = std::move(stickerIndexes);
  // A new order starts from its front, and whatever the old one held back is forgotten.
  nextInOrder = 0;
  heldBack.clear();
  isHoldingBackHidden = true;
}

StickerUI& StickerTray::Card(int stickerUIIndex) const {
  // An index outside the row throws; a negative one turns into a huge size_t and throws too.
  return *cards.at(static_cast<size_t>(stickerUIIndex));
}

Ref<StickerUI> StickerTray::FirstOpenCard() const {
  for (const Ref<StickerUI>& card : cards) {
    if (!card->IsFilled()) return card;
  }
  return nullptr;
}

Ref<StickerUI> StickerTray::OpenCardOf(int stickerIndex) const {
  for (const Ref<StickerUI>& card : cards) {
    // Filled cards are passed over, whatever index they still carry.
    if (!card->IsFilled() && card->StickerIndex() == stickerIndex) return card;
  }
  return nullptr;
}

void StickerTray::SetupSimulation() {
  if (spawnMode == SpawnMode::Immediate) {
    level.SpawnStickersUIImmediate(/*isFirstSpawn=*/true);
  } else {
    // If no group is open, the start is the sticker count, so the cards are emptied and nothing is
    // dealt.
    SpawnStickersUI(cards, FirstOpenGroup(0).value_or(level.Page().StickerCount()));
  }
}

void StickerTray::Deal(StickerUI& card, int stickerIndex) const {
  const StickerSet& set = level.Page().Set(stickerIndex);
  if (set.customStickerUI) {
    card.InitializeWithCustomStickerUI(*set.customStickerUI, set.color, stickerIndex);
  } else {
    card.Initialize(set.outline, set.color, stickerIndex);
  }
}

// ---- Immediate dealing

void StickerTray::SpawnStickersUIImmediate(bool isFirstSpawn) {
  if (!dealingOrder) {
    dealingOrder.emplace(static_cast<size_t>(level.Page().StickerCount()));
    std::iota(dealingOrder->begin(), dealingOrder->end(), 0);
  }
  if (isFirstSpawn) {
    // Marks the whole row as free, so that the loop below deals to each card and not just to those
    // whose sticker was placed.
    for (const Ref<StickerUI>& card : cards) Empty(*card);
  }
  for (const Ref<StickerUI>& card : cards) {
    if (!card->IsFilled()) continue;
    const std::optional<int> stickerIndex = TakeNextSticker();
    if (!stickerIndex) break;
    // Dealt before the next sticker is taken, because TakeNextSticker asks OpenCardOf which ones
    // already have a card.
    Deal(*card, *stickerIndex);
    ShowStickerUI(*card);
  }
  // With 0, 1 and 2 on the cards and 1 placed, the middle card takes 3, and the sort then makes
  // the row 0, 2, 3.
  if (!isFirstSpawn) level.SortStickerUI();
}

std::optional<int> StickerTray::TakeNextSticker() {
  const LevelPage& page = level.Page();
  // A sticker whose slot is hidden (a locked comic strip) cannot be played yet: in a given order it
  // waits, ahead of those after it, until its slot shows. In index order a strip's stickers come as
  // it opens, and a first-time level deals the cards of the slots that its reveal steps will show.
  std::erase_if(heldBack, [&page](int index) { return page.Slot(index).IsFilled(); });
  // Stickers held back go first, in the order in which they were passed over, once their slots
  // show.
  const auto shown = std::ranges::find_if(heldBack, [this, &page](int index) {
    return !page.Slot(index).IsHidden() && !OpenCardOf(index);
  });
  if (shown != heldBack.end()) {
    const int index = *shown;
    heldBack.erase(shown);
    return index;
  }
  while (nextInOrder < dealingOrder->size()) {
    // The position moves on for good, so a hidden sticker must go into heldBack or it would be
    // lost. For the order 4, 7, 2 with 7 hidden, the calls give 4 and then 2, and 7 follows on the
    // first call after its slot shows.
    const int index = (*dealingOrder)[nextInOrder++];
    if (page.Slot(index).IsFilled() || OpenCardOf(index)) continue;
    if (!isHoldingBackHidden || !page.Slot(index).IsHidden()) return index;
    heldBack.push_back(index);
  }
  return std::nullopt;
}

void StickerTray::SortStickerUI() {
  const auto place = [this](const Ref<StickerUI>& card) {
    // False sorts before true, so open cards lead and filled ones gather at the end. Within each
    // part the place in the dealing order decides, or the plain index if there is no order.
    const int index = card->StickerIndex();
    return std::pair(
        card->IsFilled(),
        dealingOrder ? std::ranges::find(*dealingOrder, index) - dealingOrder->begin() : index);
  };
  std::ranges::stable_sort(cards, {}, place);
  for (int position = 0; const Ref<StickerUI>& card : cards) {
    card->GetNode().SetSiblingIndex(position);
    // The sort moves cards inside the vector, so each one needs its new index for Card() to find
    // it.
    card->UpdateUIIndex(position++);
    if (card->IsFilled()) card->ResetUI();
  }
}

// ---- Dealing in groups

std::optional<int> StickerTray::FirstOpenGroup(int from) const {
  const LevelPage& page = level.Page();
  return Dealing::FirstOpenGroup(from, page.StickerCount(),
                                 [&page](int index) { return page.Slot(index).IsFilled(); });
}

void StickerTray::HandleSpawnStickersUI() {
  // The row is replaced as a whole, so a single open card is enough to wait.
  if (FirstOpenCard()) return;
  const std::optional<int> firstIndex = FirstOpenGroup(groupEnd);
  if (!firstIndex) return;
  if (level.IsReverse()) {
    HandleScaleOutbackStickerUIList(*firstIndex);
  } else {
    SpawnStickersUI(cards, *firstIndex);
  }
}

void StickerTray::SpawnStickersUI(const Cards& row, int firstIndex) {
  // The row is emptied even when the level is finished, which then gets no new stickers.
  for (const Ref<StickerUI>& card : row) Empty(*card);
  if (level.IsFinished()) return;

  const LevelPage& page = level.Page();
  const size_t count = std::min<size_t>(Dealing::GroupSize, row.size());
  groupEnd = firstIndex;
  // A build sticker is passed over without using up a card. With room for three cards, a start at
  // 4, and 5 a build sticker, this deals 4, 6 and 7 and leaves groupEnd at 8, where the next
  // search begins.
  for (size_t dealt = 0; dealt < count && groupEnd < page.StickerCount(); ++groupEnd) {
    if (page.Set(groupEnd).isBuildSticker) continue;
    StickerUI& card = *row[dealt++];
    Deal(card, groupEnd);
    // A sticker that is already placed still takes up a card, shown as done.
    page.Slot(groupEnd).IsFilled() ? HideStickerUI(card) : ShowStickerUI(card);
  }
}

void StickerTray::HandleScaleOutbackStickerUIList(int firstIndex) {
  const auto refill = [this, firstIndex] {
    // The dummies are dealt first, since the migration copies from them, and hidden last.
    SpawnStickersUI(dummyCards, firstIndex);
    MigrateDummyToRealStickerUIListByScaleOutback();
    InGameUIController::Instance()->HideContentDummy();
  };
  InGameUIController::Instance()->SetupContentDummyOnRightSide({&level, refill});
}

void StickerTray::MigrateDummyToRealStickerUIListByScaleOutback() {
  // Pops still waiting from an earlier group would otherwise act on cards that have been dealt
  // anew.
  sequenceSpawnStickersUI.Kill();
  sequenceSpawnStickersUI = MakeSequence(&level);
  for (size_t position = 0; position < std::min(cards.size(), dummyCards.size()); ++position) {
    const Ref<StickerUI> card = cards[position];
    const StickerUI& dummy = *dummyCards[position];
    if (dummy.ShownInBoardUI()) {
      Deal(*card, dummy.StickerIndex());
      // Stays untouchable until the card pops; PopIn then enables the piece if it is still to be
      // played.
      SetTouchable(dummy.StickerIndex(), false);
      // The pops start 0.05 s apart, so the third card's comes at 0.10 s. isDone is copied now, as
      // the dummy may have changed by then.
      sequenceSpawnStickersUI.InsertCallback(
          SecondsBetweenPops * static_cast<float>(position),
          [this, card, isDone = dummy.IsFilled()] { PopIn(*card, isDone); });
    }
    card->ResetUI();
  }
}

// ---- Looks

void StickerTray::PopIn(StickerUI& card, bool isDone) const {
  if (isDone) card.SetIsFilled();
  // Shown when done in Reverse, or when open in other levels; the other two cases hide the card.
  isDone == level.IsReverse() ? card.ShowByScaleOutback() : card.HideByScaleOutback();
  if (!isDone && level.IsReverse()) SetTouchable(card.StickerIndex(), true);
}

void StickerTray::ShowStickerUI(StickerUI& card) const {
  if (!level.IsReverse()) return card.Show();
  // In Reverse an open card is hidden, and the piece on the page takes the touches instead.
  card.Hide();
  SetTouchable(card.StickerIndex(), true);
}

void StickerTray::HideStickerUI(StickerUI& card) const {
  // Marked filled so that FirstOpenCard does not wait for a sticker that is already done.
  card.SetIsFilled();
  level.IsReverse() ? card.Show() : card.Hide();
}

void StickerTray::SetTouchable(int stickerIndex, bool isTouchable) const {
  // A slot without a piece is left alone.
  if (StickerPiece* piece = level.Page().PieceOn(stickerIndex)) {
    piece->SetIsColliderEnabled(isTouchable);
  }
}

}  // namespace peel
