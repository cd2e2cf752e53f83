/*
 * Plays the painted win finale: the camera draws back, the page loses its colour at a flash, and a
 * brush runs a zigzag that paints it again. The first background is the canvas against which the
 * slots, the other backgrounds and the comic strips are set up. UnpaintPage and TidyPage belong
 * together: the sorting orders, materials and slot renderers that the first changes, the second
 * puts back for the same list of pieces. The comic variant runs the same routine with
 * UnpaintStrips hooked into the flash.
 */
#include <algorithm>

#include "core/player/user_data.h"
#include "engine/base/clock.h"
#include "puzzle/board/background.h"
#include "puzzle/board/board_host.h"
#include "puzzle/board/book.h"
#include "puzzle/board/sticker_piece.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/reveal/comic_strip_controller.h"
#include "puzzle/reveal/finale_steps.h"
#include "puzzle/reveal/paint_controller.h"
#include "puzzle/reveal/win_reveal.h"
#include "shell/screen_orientation_controller.h"
#include "shell/sound_controller.h"

namespace peel::WinReveal {
namespace {

using finale::MainBook;

constexpr float CameraMoveSeconds = 0.75f;
constexpr float BareDrawingSeconds = 0.5f;
constexpr float BrushPopSeconds = 0.5f;
constexpr float BrushSeconds = 2.75f;
constexpr float ConfettiSeconds = 1;
constexpr float PaintDistance = 0.1f;
constexpr float UsualFrameSeconds = 1.0f / 60;
/// In the viewport. The last leg is run twice, which takes the brush out of view.
constexpr Vec2 ZigZag[] = {{0.1f, 0.8f}, {0.9f, 0.6f}, {0.1f, 0.3f}, {0.9f, 0.05f}, {1.7f, -0.2f}};

constexpr float LastStripSeconds = 1.25f;
constexpr float ComicCameraSeconds = 2;

/// Sizes the brush and its blobs so that they cover a view of this half height in time.
void SizeBrush(PaintController& paint, float zoom) {
  // Grows with the view, and is positive only for a zoom above the square root of 30, about 5.5. A
  // zoom of 15 gives (15 - 2) * 5.5 / 20 = 3.575, and a brush scale of 3.575 / 2.75 = 1.3.
  const float blobScale = (zoom - 30 / zoom) * 5.5f / 20;
  const bool isPortrait =
      ScreenOrientationController::CurrentScreenOrientation() == ScreenOrientation::Portrait;
  // The brush paints only in frames that carry it far enough, and a fast screen's are short.
  const float frameShare = std::min(1.0f, Clock::Get().DeltaTime() / UsualFrameSeconds);
  paint.SetPaintScale(blobScale);
  paint.SetBrushScale(blobScale / (zoom / 15 + 1.75f));
  // At 120 frames a second the share is 0.5 and the distance 0.05; at 30 the share is capped at 1
  // and the distance stays 0.1. It is measured once, in the frame that runs this.
  paint.InitializePaintScaleSpeedAndDistance((blobScale + 30 / zoom) / 2.7f * (isPortrait ? 2 : 3),
                                             PaintDistance * frameShare);
}

// The points are turned into world space once, so the camera must have reached its final view
// before this runs.
std::vector<Vec2> BrushPath() {
  std::vector<Vec2> path;
  for (const Vec2& point : ZigZag) path.push_back(Camera::Main()->ViewportToWorld(point));
  return path;
}

void UnpaintBackgrounds(const PaintController& paint) {
  const LevelTraits traits = BoardHost::Get().Traits();
  Background& canvas = MainBook().FirstBackground();
  for (const Ref<Background>& background : MainBook().backgrounds) {
    if (traits.hasFtueCount) background->UpdateMaterial(0);
    if (background == &canvas) continue;
    background->SetupPaint(paint.MaterialPaint(), paint.MaskRenderTexture(),
                           canvas.GetSpriteRenderer());
    // TidyPage takes this step back, and like this loop it leaves out the first background.
    background->SetSortingOrder(background->GetSortingOrder() + 1);
  }
  // Spread paint has made it the canvas already.
  if (traits.isSpreadPaintEnabled && !traits.hasFtueCount) return;
  canvas.SetupTargetPaint(paint.MaterialPaint(), paint.MaskRenderTexture());
}

/// Brings the empty slot back, for the paint to turn into the sticker.
void UnpaintPiece(StickerPiece& piece, const SpriteRenderer& canvas) {
  const StickerSet& set = finale::SetOf(piece);
  const SpritePtr& painted = set.nestedBook ? set.final : set.color;
  finale::PutRigAway(piece);
  piece.SetSpriteRendererToTransparent();
  // The piece, transparent by now, gets the painted sprite twice. The slot gets white and painted,
  // so the visible change happens there.
  piece.SetupPaint(canvas, painted, painted);
  set.stickerSlot->SetupPaintToTransparent(canvas, set.white, painted);
  set.stickerSlot->EnableRenderer();
}

// Undoes UnpaintPiece: the slot's renderer goes off again, its paint and tint are reset, and the
// piece drops the paint material. A custom rig plays from here on unless sticker animations are
// disabled.
void RestorePiece(StickerPiece& piece) {
  const StickerSet& set = finale::SetOf(piece);
  StickerSlot& slot = *set.stickerSlot;
  slot.DisableRenderer();
  slot.ResetPaintToDefault();
  slot.GetSpriteRenderer().SetColor(Color::White());
  if (set.customRig && !UserData::IsStickerAnimationDisabled()) slot.PlayAnimation();
  piece.ResetMaterialPaintToDefault();
}

/// Puts each piece of the main page this many orders above its slot.
void LiftPieces(int orders) {
  for (const Ref<StickerPiece>& piece : finale::MainPagePieces()) {
    piece->SetSortingOrder(finale::SetOf(*piece).stickerSlot->GetSortingOrder() + orders);
  }
}

/// Returns the page to its line drawing. Answers the pieces that take part.
PieceList UnpaintPage(PaintController& paint) {
  SpriteRenderer& canvas = MainBook().FirstBackground().GetSpriteRenderer();
  UnpaintBackgrounds(paint);
  // Chosen once and handed on to TidyPage, so that exactly the pieces changed here are restored,
  // even if the view has moved since.
  const PieceList pieces = GetAllStickerPiecesInsideCamera();
  for (const Ref<StickerPiece>& piece : pieces) UnpaintPiece(*piece, canvas);
  LiftPieces(1);
  paint.DestroyPaintCircles();
  paint.SetupPaintCameraEnableSyncPosition(true);
  paint.SetupPaintCameraTargetRenderer(canvas);
  return pieces;
}

void TidyPage(PaintController& paint, const PieceList& pieces) {
  const auto& backgrounds = MainBook().backgrounds;
  for (size_t i = 1; i < backgrounds.size(); ++i) {
    backgrounds[i]->SetSortingOrder(backgrounds[i]->GetSortingOrder() - 1);
  }
  for (const Ref<StickerPiece>& piece : pieces) RestorePiece(*piece);
  LiftPieces(0);
  paint.CompleteRevealPaintCamera();
  paint.DestroyPaintCircles();
  paint.Hide();
}

void Celebrate() {
  using finale::Confetti;
  const LevelTraits traits = BoardHost::Get().Traits();
  const bool isGacha = traits.isLinearFtueEnabled && !traits.isEventLevel;
  // Weekly confetti wins over the other two kinds. The sound depends on isGacha alone, so a weekly
  // level that also counts as gacha skips the sound below.
  const Confetti unlessWeekly = isGacha ? Confetti::Gacha : Confetti::Ordinary;
  finale::ThrowConfetti(traits.isWeeklyLeaderboardEnabled ? Confetti::Weekly : unlessWeekly);
  if (!isGacha) SoundController::PlayResultConfettiSFX();
}

// Runs as onFadeOut, after the flash and before UnpaintPage. Each strip is reset before it is set
// up for painting against the canvas.
void UnpaintStrips() {
  for (const ComicStrip& strip : MainBook().content.comicStrips) {
    strip.comicStripController->InstantResetCompleteComicStrip();
    strip.comicStripController->SetupPaint(MainBook().FirstBackground().GetSpriteRenderer());
  }
  SoundController::Instance()->PlayComplete2xSFX();
}

bool IsAnyStripCompleting() {
  return std::ranges::any_of(MainBook().content.comicStrips, [](const ComicStrip& strip) {
    return strip.comicStripController->IsCompleting();
  });
}

}  // namespace

// With a finishedCameraDuration of 2 the waits are 1, 0.5, 0.5, 2.75 and 1 seconds, so onComplete
// runs about 5.75 seconds after the start. The callbacks are taken by value, which keeps them
// alive in the coroutine's frame across those waits.
Routine HandleNormalWinPaintRoutine(float finishedCameraDuration, std::function<void()> onFadeOut,
                                    std::function<void()> onComplete) {
  const Ref<PaintController> paint = PaintController::Instance();
  const float zoomSeconds = finishedCameraDuration / 2;
  finale::PullCameraBack(CameraMoveSeconds, zoomSeconds);
  co_await WaitSeconds(zoomSeconds);
  SizeBrush(*paint, CameraController::Instance()->ZoomOutMax());
  co_await NextFrame();

  finale::Flash();
  if (onFadeOut) onFadeOut();
  const PieceList pieces = UnpaintPage(*paint);
  const std::vector<Vec2> path = BrushPath();
  // A move of zero seconds puts the brush at the start of its path before Show makes it appear.
  paint->Move(path.front(), 0);
  co_await WaitSeconds(BareDrawingSeconds);

  paint->Show();
  co_await WaitSeconds(BrushPopSeconds);
  paint->MovePath(path, BrushSeconds);
  co_await WaitSeconds(BrushSeconds);

  Celebrate();
  co_await WaitSeconds(ConfettiSeconds);
  TidyPage(*paint, pieces);
  if (onComplete) onComplete();
}

Routine HandleComicStripsWinRoutine() {
  co_await WaitSeconds(LastStripSeconds);
  // With spread paint the last strip takes longer, and its sweep would undo the flash.
  if (BoardHost::Get().Traits().isSpreadPaintEnabled) co_await WaitWhile(IsAnyStripCompleting);
  co_await HandleNormalWinPaintRoutine(ComicCameraSeconds, UnpaintStrips,
                                       [] { CameraController::Instance()->KillZoomOutTween(); });
}

}  // namespace peel::WinReveal
