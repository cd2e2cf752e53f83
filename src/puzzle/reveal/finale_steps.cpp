/*
 * Single steps from which the finales are put together. They keep no state: book, camera and
 * result screens are looked up at each call, so a level has to be loaded. The camera moves and the
 * flash are only started here, and a caller that needs them finished has to wait by itself.
 */
#include "puzzle/reveal/finale_steps.h"

#include "core/effects/white_fade_ui_controller.h"
#include "level_ui/results/result_gacha_ui.h"
#include "level_ui/results/result_ui_controller.h"
#include "online/weekly/weekly_result_ui_controller.h"
#include "puzzle/board/board_host.h"
#include "puzzle/board/book.h"
#include "puzzle/board/sticker_piece.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/camera/camera_controller.h"

namespace peel::finale {
namespace {

constexpr float FlashSeconds = 1;

}  // namespace

Book& MainBook() { return *BoardHost::Get().MainBook(); }

const StickerSet& SetOf(const StickerPiece& piece) {
  return MainBook().SetAt(piece.StickerIndex());
}

// Pieces come in the order of the book's sticker sets. An empty slot has no piece and is skipped;
// a slot that belongs to a nested book is told apart by its parent, compared by address.
PieceList MainPagePieces() {
  PieceList pieces;
  for (const StickerSet& set : MainBook().stickerSets) {
    const Ref<StickerPiece> piece = set.stickerSlot->GetStickerPiece();
    if (piece && set.stickerSlot->BookParent() == &MainBook()) pieces.push_back(piece);
  }
  return pieces;
}

// The move and the zoom have separate durations and may end at different times.
void PullCameraBack(float moveSeconds, float zoomSeconds) {
  CameraController::Instance()->TryMoveCameraToWorldCenter(moveSeconds);
  CameraController::Instance()->ZoomOutEffect(zoomSeconds, false);
}

void Flash() { WhiteFadeUIController::Instance()->FadeOut(FlashSeconds); }

// A piece without a rig is left untouched. Otherwise both switches go together, so that the piece
// is not shown twice or not at all.
void PutRigAway(StickerPiece& piece) {
  const Ref<Node> rig = SetOf(piece).customRig;
  if (!rig) return;
  rig->SetActive(false);
  piece.SetIsSpriteEnabled(true);
}

// The chosen screen may be absent from the scene, and then no confetti is thrown.
void ThrowConfetti(Confetti confetti) {
  switch (confetti) {
    case Confetti::Ordinary:
      if (const auto screen = ResultUIController::Instance()) screen->ShowConfettiBurst();
      break;
    case Confetti::Weekly:
      if (const auto screen = WeeklyResultUIController::Instance()) screen->ShowConfettiBurst();
      break;
    case Confetti::Gacha:
      if (const auto screen = ResultGachaUI::Instance()) screen->ShowConfettiBurst();
      break;
  }
}

}  // namespace peel::finale
