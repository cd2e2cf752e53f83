/*
 * Answers the tutorials' questions about the page, and stages the one on build stickers. That one
 * picks a sticker, raises its piece, and moves the camera there before taps are let in.
 */
#include "puzzle/modes/tutorial_hooks.h"

#include "engine/base/screen.h"
#include "level_ui/hud/hud_canvases.h"
#include "level_ui/tray/sticker_ui.h"
#include "puzzle/board/sticker_piece.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/game_controller.h"
#include "puzzle/level/level_page.h"

namespace peel {
namespace {

constexpr float GlideSeconds = 1;
/// Lifts the sticker clear of the tray, which takes more of a screen that is on its side.
constexpr float LandscapeDrop = 1.5f;

}  // namespace

Ref<StickerSlot> TutorialHooks::GetRelatedStickerSlot(const StickerUI& card) const {
  return level.MainBook()->GetRelatedStickerSlot(card.StickerIndex());
}

int TutorialHooks::GetFirstBuildStickerIndex() const {
  const LevelPage& page = level.Page();
  int chosen = page.StickerCount() - 1;
  // Starts at the last index, so a book has to begin before that to be chosen. If sticker 8 holds
  // a book that begins at 3 and sticker 9 one that begins at 5, the answer is 8.
  int earliest = chosen;
  for (int index = 0; index < page.StickerCount(); ++index) {
    const StickerSet& set = page.Set(index);
    if (!set.isBuildSticker || !set.nestedBook || set.nestedBook->stickerSets.empty()) continue;
    const int first = set.nestedBook->stickerSets.front().stickerSlot->StickerIndex();
    // On a tie the lower build sticker stays.
    if (first >= earliest) continue;
    earliest = first;
    chosen = index;
  }
  return chosen;
}

int TutorialHooks::BuildStickerTutorial() const {
  const int index = GetFirstBuildStickerIndex();
  const StickerSlot& slot = level.Page().Slot(index);
  // An empty slot has no piece to raise, but the camera still goes there.
  if (StickerPiece* piece = level.Page().PieceOn(index)) {
    piece->SetSortingOrder(HudCanvases::OverlaySortingIndex + 1);
  }

  const auto letOnlyTapsIn = [this] {
    level.EnableTouchStickerInput();
    CameraController::Instance()->SetInputEnabled(false);
  };
  CameraController& camera = *CameraController::Instance();
  camera.MoveCameraToTarget(CameraTargetFor(slot.GetNode().WorldPosition()), GlideSeconds,
                            Ease::OutExpo, {&level, letOnlyTapsIn}, /*isTargetClamped=*/false);
  camera.SetZoomBasedOnStickerSize(slot.GetSize());
  return index;
}

Vec2 TutorialHooks::CameraTargetFor(Vec2 sticker) {
  // In landscape a sticker at (2, 4) gives a target of (2, 2.5); otherwise the target is the
  // sticker itself.
  const float drop = Screen::Get().AllowedRotations().landscape ? LandscapeDrop : 0;
  return sticker - Vec2(0, drop);
}

}  // namespace peel
