/*
 * Turns a press and a release on the page into an action on what lies under the pointer. Update
 * runs HandleTouchSticker unless a button's press has blocked it, and a release counts as a tap
 * only if nothing has cancelled it since the press. GetTouchedSticker then lets FindHits fill
 * `hits`, and TopmostSlot and TapBarePage read that list, so the search must come first.
 */
#include "puzzle/play/page_taps.h"

#include "core/util/screen_utils.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "level_ui/in_game_ui_controller.h"
#include "puzzle/board/board_look.h"
#include "puzzle/board/sticker_piece.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/game_controller.h"
#include "puzzle/level/level_page.h"
#include "puzzle/level/level_progress.h"
#include "puzzle/modes/reverse_mechanic.h"
#include "puzzle/play/nested_books.h"
#include "puzzle/play/sticker_drag.h"
#include "puzzle/powerups/bookmark_powerup.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

bool IsPointerOverInterface() {
  return InputUtils::IsPointerOverLayer({Layer::UI(), Layer::Named(StickerDrag::BoardLayerName)});
}

bool HasHeartsLeft() { return InGameUIController::Instance()->GetHealthPoint() > 0; }

}  // namespace

void PageTaps::Update() {
  // The frame that brings the counter to 0 or below still handles no touch; the next one does.
  if (handleTouchDisableCounter > 0) {
    handleTouchDisableCounter -= Clock::Get().DeltaTime();
  } else {
    HandleTouchSticker();
  }
}

void PageTaps::HandleTouchSticker() {
  if (!level.IsTouchStickerInputEnabled()) {
    isTapCancelled = false;
    return;
  }
  const Input& input = Input::Get();
  const CameraController& camera = *CameraController::Instance();
  const bool isNestedBookOpen = level.Nested().IsOpen();
  if (input.PointerPressed()) {
    // With a nested book open a tap starts out cancelled, so the page does not react to it; an
    // active bookmark lifts that at the release.
    isTapCancelled = isNestedBookOpen;
    isAllowedToPeelSticker = level.IsReverse() && !IsPointerOverInterface();
  }
  // Comes after the press, which would otherwise overwrite the cancel.
  if (camera.IsDragging()) CancelTap();
  if (!input.PointerReleased() || IsPointerOverInterface()) return;

  if (isNestedBookOpen && level.Bookmark().IsActive()) isTapCancelled = false;
  // Clears the flag with the release it swallows, so one cancel costs one tap.
  if (std::exchange(isTapCancelled, false)) return;
  if (level.IsReverse() && (!isAllowedToPeelSticker || camera.IsZooming())) return;
  GetTouchedSticker(input.PointerPosition());
}

void PageTaps::GetTouchedSticker(Vec2 screenPoint) {
  const Vec2 worldPoint = VectorUtils::ToWorldPoint(screenPoint);
  FindHits(worldPoint);
  if (StickerSlot* slot = TopmostSlot()) {
    TapSticker(*slot);
  } else if (level.IsReverse()) {
    TapBarePage(worldPoint);
  }
}

void PageTaps::FindHits(Vec2 worldPoint) {
  Physics::Get().OverlapPoint(worldPoint, hits);
  if (!level.Bookmark().IsActive()) return;
  // An empty slot's collider is off, so the query passes it by.
  for (const Ref<StickerSlot>& slot : level.Page().Slots()) {
    if (CanBookmark(*slot) && slot->Collider().Contains(worldPoint)) {
      hits.emplace_back(slot->Collider());
    }
  }
}

// An open nested book limits the choice to its own slots; else the slot must be active and
// visible.
bool PageTaps::CanBookmark(const StickerSlot& slot) const {
  if (slot.IsFilled()) return false;
  if (level.Nested().IsOpen()) return slot.BookParent() == level.CurrentNestedBook();
  return slot.IsActiveInHierarchy() && slot.GetSpriteRenderer().IsVisible();
}

// Takes the highest sorting order, and the first hit among equals: 3, 7, 7 gives the first 7. A
// hit with another tag keeps order 0 and is passed over, as is one whose own order is not above 0.
StickerSlot* PageTaps::TopmostSlot() const {
  StickerSlot* topmost = nullptr;
  int topOrder = 0;
  for (const Ref<PolygonCollider>& hit : hits) {
    const Node& node = hit->GetNode();
    int order = 0;
    if (node.Tag() == BoardTag::Sticker) {
      order = node.Get<StickerPiece>().GetSortingOrder();
    } else if (node.Tag() == BoardTag::StickerSlot && level.Bookmark().IsActive()) {
      order = node.Get<StickerSlot>().GetSortingOrder();
    }
    if (order > topOrder) {
      topOrder = order;
      topmost = node.FindInParents<StickerSlot>();
    }
  }
  return topmost;
}

void PageTaps::TapSticker(StickerSlot& slot) {
  const int index = slot.StickerIndex();
  if (level.Bookmark().IsActive() && !slot.IsFilled() && !slot.IsHintHighlighted()) {
    level.Bookmark().BookmarkSticker(index, /*decreaseStack=*/true);
  } else if (level.Page().Set(index).nestedBook) {
    TibController::PlayClickSound();
    level.Nested().OpenNestedBook(index);
    level.OnPowerupNextStep(index);
  }
  // Not an else: in reverse play, a tap on a sticker with a nested book opens the book and goes on
  // to the peel check too.
  if (level.IsReverse() && HasHeartsLeft()) {
    level.Reverse().CheckIfPeeledStickerIsOnBoardUI(*level.Page().PieceOn(index), index);
  }
}

// Counts as a wrong peel only on a book, with hearts left, and while fewer stickers are placed
// than the goal: at 12 of 33 it does, at 33 of 33 it does not.
void PageTaps::TapBarePage(Vec2 worldPoint) {
  const bool isOnPage = std::ranges::any_of(
      hits, [](const auto& hit) { return hit->GetNode().template FindInParents<Book>(); });
  const bool isAnyLeft =
      std::ssize(level.Progress().current.placedStickers) < level.MaxPlacedStickersCount();
  if (isOnPage && isAnyLeft && HasHeartsLeft()) {
    level.Reverse().HandleIncorrectPeelSticker(worldPoint);
  }
}

}  // namespace peel
