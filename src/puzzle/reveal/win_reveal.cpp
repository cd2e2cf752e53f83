/*
 * Runs the animated finale and the plain colour sweep, and picks the pieces that finales work on.
 * The animated one turns its pieces white, pops them group by group at a rising pace, and only
 * then fills the backgrounds and throws confetti. The sweep is left to the RevealController on the
 * main book's node. The paint finale shares the selection by camera view.
 */
#include "puzzle/reveal/win_reveal.h"

#include "engine/render/camera.h"
#include "puzzle/board/background.h"
#include "puzzle/board/board_host.h"
#include "puzzle/board/book.h"
#include "puzzle/board/sticker_piece.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/reveal/complete_effect_sfx_controller.h"
#include "puzzle/reveal/finale_steps.h"
#include "puzzle/reveal/reveal_controller.h"
#include "shell/sound_controller.h"

// The paint finale, and the comic's that builds on it, are in paint_finale.cpp.

namespace peel::WinReveal {
namespace {

/// Up to this many pieces pop one by one.
constexpr size_t MinCompleteAnimatedStickers = 25;
/// In a book with more, only the pieces in view do.
constexpr int MaxCompleteAnimatedStickers = 120;

// In shares of the camera's time.
constexpr float MoveShare = 0.375f;
constexpr float ZoomShare = 0.5f;
constexpr float WaitShare = 0.8f;

constexpr float BreathSeconds = 0.5f;
/// Each group adds this to the groups that pop in a second.
constexpr float AccelerationRate = 2;
constexpr float PageFillSeconds = 2.5f;

void PopGroup(const PieceList& group) {
  for (const Ref<StickerPiece>& piece : group) {
    const StickerSet& set = finale::SetOf(*piece);
    // One sound for each group, however many pieces pop in it.
    const bool isHeard = piece == group.front();
    const Ref<StickerSlot> riggedSlot = set.customRig ? set.stickerSlot : nullptr;
    // The callback holds its own reference to the slot, as it may run after this loop has moved
    // on. The reference is empty for a piece without a custom rig.
    piece->PlayCompleteEffect(set.final ? set.final : set.color, [isHeard, riggedSlot] {
      if (isHeard) CompleteEffectSFXController::Instance()->PlayCompleteEffectSFX();
      if (riggedSlot) riggedSlot->PlayAnimation();
    });
  }
}

}  // namespace

Routine HandleNormalWinAnimateRoutine(GroupRevealFunc groupRevealFunc, float finishedCameraDuration,
                                      std::function<void()> onFadeOut,
                                      std::function<void()> onComplete) {
  // For a duration of 2 the move takes 0.75 seconds, the zoom 1, and the wait below 1.6, so both
  // have ended before the pieces turn white.
  finale::PullCameraBack(finishedCameraDuration * MoveShare, finishedCameraDuration * ZoomShare);
  co_await WaitSeconds(finishedCameraDuration * WaitShare);

  const PieceList pieces = GetAllAnimatedStickerPieces();
  for (const Ref<StickerPiece>& piece : pieces) {
    finale::PutRigAway(*piece);
    piece->ChangeSprite(finale::SetOf(*piece).white);
  }
  const bool isFew = pieces.size() <= MinCompleteAnimatedStickers;
  // With 25 pieces they pop singly, whatever rhythm the caller chose; from 26 on the caller's
  // function decides.
  const PieceGroups groups = isFew ? GetGroupReveal1By1(pieces) : groupRevealFunc(pieces);
  if (onFadeOut) onFadeOut();
  finale::Flash();
  co_await WaitSeconds(BreathSeconds);

  float currentSpeed = 0;
  for (const PieceList& group : groups) {
    PopGroup(group);
    // Raised before the division, so the speed is never zero. The waits are 1/2, 1/4, 1/6 of a
    // second and so on, which adds up to about 1.9 seconds for 25 groups.
    currentSpeed += AccelerationRate;
    co_await WaitSeconds(1 / currentSpeed);
  }
  co_await WaitSeconds(BreathSeconds);

  for (const Ref<Background>& each : finale::MainBook().backgrounds) each->UpdateMaterial(1);
  const bool isWeekly = BoardHost::Get().Traits().isWeeklyLeaderboardEnabled;
  finale::ThrowConfetti(isWeekly ? finale::Confetti::Weekly : finale::Confetti::Ordinary);
  SoundController::PlayResultConfettiSFX();
  if (onComplete) onComplete();
}

Routine RevealRoutine() {
  const Book& book = finale::MainBook();
  const Ref<RevealController> reveal = book.GetNode().Get<RevealController>();
  // Must come before the sweep starts, which needs at least one background to measure.
  reveal->SetupRevealController(book);
  reveal->StartRoutine(reveal->AnimateFill(MaskInteraction::VisibleOutsideMask, PageFillSeconds,
                                           RevealController::FullWidth));
  // Ends once the amount reaches 1, without waiting for the sparkles to shrink away.
  co_await WaitUntil([reveal] { return reveal->IsAllBackgroundRevealed(); });
}

PieceList GetAllStickerPiecesInsideCamera() {
  const Rect view = Rect::FromCenter(Vec2(0), Camera::Main()->ViewSize());
  PieceList pieces = finale::MainPagePieces();
  std::erase_if(pieces, [&](const Ref<StickerPiece>& piece) {
    // Position comes from the piece but size from its slot. A piece that is only partly in view
    // still counts.
    const Vec2 size = finale::SetOf(*piece).stickerSlot->GetSize();
    return !view.Overlaps(Rect::FromCenter(piece->GetNode().WorldPosition(), size));
  });
  return pieces;
}

PieceList GetAllAnimatedStickerPieces() {
  // Goes by the sticker count in the level's traits, not by the pieces found: 120 still takes the
  // whole page, 121 only the view.
  const bool isLarge = BoardHost::Get().Traits().stickerCount > MaxCompleteAnimatedStickers;
  return isLarge ? GetAllStickerPiecesInsideCamera() : finale::MainPagePieces();
}

}  // namespace peel::WinReveal
