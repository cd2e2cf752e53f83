// The tree's tray of claimed ornaments, and hanging them: any ornament on any free place but the
// top one, which is the star's alone.

#include "core/interaction/vibration_controller.h"
#include "core/kit/containers.h"
#include "core/player/user_data.h"
#include "engine/physics/physics.h"
#include "engine/ui/controls/scroll_view.h"
#include "events/advent/tree/game_controller_tree.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/marks/mark_controller.h"
#include "level_ui/tray/sticker_ui.h"
#include "puzzle/board/sticker_piece.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/level_parts.h"
#include "puzzle/play/peel_depth.h"
#include "shell/sound_controller.h"

namespace peel {
namespace {

// The starting value of the search for the nearest place; a place this far away or farther is
// never chosen.
constexpr float FarthestDrop = 999;
constexpr float TrayHeight = 276;

InGameUIController& Hud() { return *InGameUIController::Instance(); }

}  // namespace

bool GameControllerTree::IsPlaced(int stickerIndex) const {
  // The index must be that of a sticker in the book, and SetupStickers must have sized the list
  // first.
  return placedPositionsIndex[static_cast<size_t>(stickerIndex)] >= 0;
}

bool GameControllerTree::IsClaimed(int stickerIndex) const {
  return std::ranges::count(claimedOrnaments, stickerIndex) > 0;
}

void GameControllerTree::EnableFreePlaces() const {
  for (int place = 0; place < TreePlaces && place < Page().StickerCount(); ++place) {
    StickerSlot& slot = Page().Slot(place);
    slot.Collider().SetEnabled(!slot.IsFilled());
  }
}

// ---- The tray

void GameControllerTree::InitializeBoardStickersUI() {
  // The strip is built once. A refresh comes through here again and replaces only the cards inside
  // it.
  if (!scrollRect) {
    // In place of the three cards of an ordinary level.
    Node& board = *Hud().Content().Parent();
    Hud().Content().SetActive(false);
    Node& strip = ui::ScrollStrip("scrollRect", ui::Row{}.Name("stickerUIParentContent").Gap(0))
                      .Height(TrayHeight)
                      .Along(ui::anchor::Bottom, {0, 4})
                      .Build(board);
    scrollRect = strip.Get<ScrollView>();
    stickerUIParentContent = scrollRect->Content();
  }
  cards.clear();
  // Every sticker gets a card, claimed or not, so the number of cards does not depend on the
  // claims; the deal switches off those left over.
  for (int index = 0; index < Page().StickerCount(); ++index) {
    StickerUI& card = StickerCard().Build(*stickerUIParentContent).Get<StickerUI>();
    card.SetMainScroll(scrollRect);
    cards.emplace_back(card);
  }
  // The tray must have the new cards before SetupStickerUI binds them.
  Tray().SetCards(cards);
  scrollRect->SetHorizontalNormalizedPosition(0);
  SetupStickerUI();
}

void GameControllerTree::SetupStickerUI() {
  Tray().BindCards();
  for (int index = 0; const Ref<StickerUI>& card : cards) card->UpdateUIIndex(index++);
}

void GameControllerTree::RefreshBoardStickersUI() {
  // The deal goes on from the cursor, so without this reset it would pass over a newly claimed
  // ornament with a lower index.
  spawnCursor = 0;
  claimedOrnaments = UserData::GetClaimedAdventOrnaments();
  // Must come before the rebuild, which clears the list and with it the refs to the old cards.
  for (const Ref<StickerUI>& card : cards) card->GetNode().Destroy();
  InitializeBoardStickersUI();
  SpawnStickersUIImmediate(/*isFirstSpawn=*/true);
}

// The first deal walks the cards and one cursor over the stickers together, skipping ornaments
// that are hung or unclaimed. With 0, 2 and 5 claimed and 0 already hung, the first card gets 2,
// the second gets 5, and the rest are marked filled and switched off. Later calls deal nothing and
// only clear away spent cards.
void GameControllerTree::SpawnStickersUIImmediate(bool isFirstSpawn) {
  if (!isFirstSpawn) {
    // The tray only shrinks: a new ornament comes through the refresh.
    for (const Ref<StickerUI>& card : cards) {
      if (!card->IsFilled() && !card->ShownInBoardUI()) card->SetIsFilled();
    }
    return SortStickerUI();
  }
  const int last = Page().StickerCount() - 1;
  for (const Ref<StickerUI>& card : cards) {
    card->ResetUI();
    while (spawnCursor <= last && (IsPlaced(spawnCursor) || !IsClaimed(spawnCursor))) {
      ++spawnCursor;
    }
    if (spawnCursor > last) {
      // Spent, like a card whose ornament was hung, so that nothing takes it for an open one.
      card->SetIsFilled();
      card->GetNode().SetActive(false);
      continue;
    }
    const StickerSet& set = Page().Set(spawnCursor);
    card->GetNode().SetActive(true);
    // The ornaments are small beside most stickers, and the tray is the only place they are seen.
    card->Initialize(set.outline, set.color, spawnCursor, /*fillsCard=*/true);
    card->Show();
    ++spawnCursor;
  }
}

// No card changes its position here: filled cards are reset and switched off, and the others are
// left alone.
void GameControllerTree::SortStickerUI() {
  for (const Ref<StickerUI>& card : cards) {
    if (!card->IsFilled()) continue;
    card->ResetUI();
    card->GetNode().SetActive(false);
  }
}

// ---- The drag

void GameControllerTree::OnStickerClicked(int stickerIndex, int stickerUIIndex, Vec2 position) {
  // Tested before any place starts to fade, so a refused pick-up leaves the tree unchanged.
  if (!Drag().CanPickUp(stickerUIIndex)) return;
  for (int place = 0; place < TreePlaces; ++place) {
    StickerSlot& slot = Page().Slot(place);
    // For the star, sticker 49, only place 23 can pass; for any other ornament only the free
    // places from 0 to 22.
    if (!slot.IsFilled() && slot.GetNode().IsActive() && FitsPlace(stickerIndex, place)) {
      slot.PlayFadeAnimation();
    }
  }
  Drag().PickUp(stickerIndex, stickerUIIndex, position, /*liftHeight=*/0);
}

void GameControllerTree::OnStickerReleased(int stickerIndex, int stickerUIIndex, Vec2 position) {
  // A release with no piece in hand, as after a refused pick-up, ends here.
  if (!Drag().Piece()) return;
  for (int place = 0; place < TreePlaces; ++place) Page().Slot(place).StopFadeAnimation();
  Drag().LetGo(position);

  // The search measures from the piece in hand, so it has to come before the placement is handled.
  const int place = FindDropPlace(stickerIndex);
  if (place < 0) return HandleIncorrectStickerPlacement(stickerUIIndex);
  Drag().HandleCorrectStickerPlacement(place, stickerUIIndex);
  StickerSlot& slot = Page().Slot(place);
  // A taken place no longer needs its collider; EnableFreePlaces follows the same rule at the
  // start.
  slot.Collider().SetEnabled(false);
  slot.ResetSnap();
}

// Picks the nearest snapped place first and only then asks whether the ornament may hang there.
// There is no second choice: an ordinary ornament nearest to the star's place is refused even if a
// free place is snapped a little farther off. Returns -1 for every refusal.
int GameControllerTree::FindDropPlace(int stickerIndex) {
  const Vec2 held = Drag().Piece()->GetNode().WorldPosition();
  int nearest = -1;
  float best = FarthestDrop;
  for (const Ref<StickerSlot>& slot : Page().Slots()) {
    if (!slot->IsSnapped()) continue;
    if (const float distance = Distance(slot->GetNode().WorldPosition(), held); distance < best) {
      best = distance;
      nearest = slot->StickerIndex();
    }
  }
  if (nearest < 0) return -1;
  StickerSlot& slot = Page().Slot(nearest);
  if (!FitsPlace(stickerIndex, nearest) || slot.IsFilled()) return -1;
  if (!Drag().IsClearOfBoard(slot)) {
    slot.ResetSnap();
    return -1;
  }
  return nearest;
}

// ---- Hanging an ornament

void GameControllerTree::Hang(StickerPiece& piece, int slotIndex) {
  const int ornament = piece.StickerIndex();
  Progress().RecordPlaced(ornament);
  // Indexed by ornament, with the place as the value: sticker 7 on place 3 stores 3 at index 7.
  // IsPlaced and the saved record both rely on this.
  placedPositionsIndex[static_cast<size_t>(ornament)] = slotIndex;
  Placing().Attach(piece, slotIndex);
  Page().Slot(slotIndex).FillStickerSlot(piece);
}

// The quiet fill, used when the saved ornaments are restored. It counts the piece but leaves the
// tray and the display alone and never calls OnWin, so opening a finished tree does not play the
// finale again.
void GameControllerTree::SetStickerSlotToFilledDirectly(StickerPiece& piece, int slotIndex) {
  Hang(piece, slotIndex);
  Placing().Settle(piece, slotIndex);
  ++Progress().placedStickersCount;
}

void GameControllerTree::SetStickerSlotToFilled(StickerPiece& piece, int slotIndex, bool animate) {
  Hang(piece, slotIndex);
  if (animate) {
    Placing().AnimateStickerPeelEffect(piece, slotIndex);
  } else {
    Placing().Settle(piece, slotIndex);
    SoundController::Instance()->PlayCorrectSFX(/*isWeekly=*/false);
    VibrationController::Haptic();
  }
  // Raised before the display and the win test, which both read the new count.
  ++Progress().placedStickersCount;
  Hud().SetCurrentPlacedSticker(PlacedStickersCount());
  if (Tray().GetSpawnMode() == SpawnMode::Immediate) {
    // Hang has already recorded the ornament; this pass only clears its card from the tray.
    SpawnStickersUIImmediate(/*isFirstSpawn=*/false);
  }
  // The count rises by one with each fill, so equality holds once, at the 24th ornament.
  if (PlacedStickersCount() == TreePlaces) OnWin();
}

// The pay is ignored: each correct mark is spawned with the same 1 and a default BigInteger.
void GameControllerTree::SpawnMark(bool isCorrect, Vec2 worldPosition, const StickerPay& /*pay*/) {
  MarkController& marks = *MarkController::Instance();
  if (!isCorrect) return marks.SpawnIncorrect(worldPosition);
  marks.SpawnCorrect(worldPosition, 1, BigInteger(), {});
}

}  // namespace peel
