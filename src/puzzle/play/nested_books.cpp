/*
 * Pops a nested book up over the page, keeps it placed and sized as the screen changes, and plays
 * out its completion once its last sticker is in. `current` is the one open book: opening closes
 * any other first, and closing empties it before the surroundings return to their usual layers. A
 * completion raises isRevealing, and CloseNestedBook lowers it only if the trigger sticker is not
 * changing; otherwise SetIsNestedBookRevealing has to. The completion is a routine that spans
 * several waits, so it holds its own reference to the book and checks `current` again before it
 * closes anything.
 */
#include "puzzle/play/nested_books.h"

#include "core/util/screen_utils.h"
#include "engine/base/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/marks/currency_effect_in_board_controller.h"
#include "level_ui/marks/mark_controller.h"
#include "puzzle/board/background.h"
#include "puzzle/board/effects/interactable_sticker_animation.h"
#include "puzzle/board/nested_book_close_button.h"
#include "puzzle/board/sticker_piece.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/game_controller.h"
#include "puzzle/level/level_page.h"
#include "puzzle/modes/tutorial_hooks.h"
#include "puzzle/play/peel_depth.h"
#include "puzzle/play/sticker_drag.h"
#include "puzzle/powerups/compass_powerup.h"
#include "puzzle/reveal/custom_nested_complete_controller.h"
#include "puzzle/reveal/paint_controller.h"
#include "puzzle/reveal/reveal_controller.h"
#include "shell/sound_controller.h"

namespace peel {
namespace {

constexpr float OpenScreenHeight = 0.6f;
// Not 0, because OpenScale is worked out while the book has this scale, and RoomBesideSideButtons
// divides by it.
constexpr float ClosedScale = 0.01f;
constexpr float OpenSeconds = 0.25f;
constexpr float OpenOvershoot = 2;

constexpr float LastPeelSeconds = 1;
constexpr float LastBlobSeconds = 1;
constexpr float PaintFadeSeconds = 0.4f;
constexpr float FillSeconds = 1.5f;
constexpr float AdmireSeconds = 0.5f;
constexpr float StampSeconds = 2;

// On a screen of 1080 by 1920 this is the world point under (540, 1152). It is worked out anew at
// each call, so the book follows a change of screen or camera.
Vec2 OpenPosition() {
  const Screen& screen = Screen::Get();
  return VectorUtils::ToWorldPoint({screen.Width() / 2, OpenScreenHeight * screen.Size().y});
}

std::vector<Ref<Paint>> BlobsOf(const Book& book) {
  return book.GetNode().FindAllInChildren<Paint>(Search::IncludeInactive);
}

// Destroys the blobs only after the fade has had its time, or they would vanish at once. They are
// looked up again after the wait rather than held across it.
Routine WashOffPaintRoutine(Ref<Book> book) {
  co_await WaitSeconds(LastBlobSeconds);
  for (const Ref<Paint>& blob : BlobsOf(*book)) blob->FadeOut(PaintFadeSeconds);
  co_await WaitSeconds(PaintFadeSeconds);
  for (const Ref<Paint>& blob : BlobsOf(*book)) blob->GetNode().Destroy();
  for (const Ref<Background>& background : book->backgrounds) background->ResetPaintToDefault();
}

}  // namespace

// Compares the sticker's book with the page's nested books, so a sticker of the main page answers
// false.
bool NestedBooks::IsNestedSticker(int stickerIndex) const {
  const LevelPage& page = level.Page();
  return std::ranges::count(page.NestedBookList(), page.Slot(stickerIndex).BookParent()) > 0;
}

// ---- Opening and closing

void NestedBooks::OpenNestedBook(int stickerIndex, Callback<> onComplete) {
  // Under a popup nothing opens, and onComplete is dropped without being called.
  if (level.IsShowingInGameUI()) return;
  // Must precede the new index and book: closing raises its event with the old
  // currentStickerIndex.
  CloseNestedBook();
  NoteFirstOpening(stickerIndex);
  level.DisableStickerUIInput();
  currentStickerIndex = stickerIndex;
  current = level.Page().Set(stickerIndex).nestedBook;

  Node& node = current->GetNode();
  // Shrunk before it is activated, so that it does not show at full size first.
  node.SetScale(ClosedScale);
  node.SetActive(true);
  level.onNestedBookOpened.Raise(stickerIndex);
  // Has to precede OpenScale, which measures the room to the right of the book from this position.
  node.SetWorldPosition(OpenPosition());
  opening.Kill();
  opening = TweenScale(node, OpenScale(), OpenSeconds)
                .Ease(Ease::OutBack, OpenOvershoot)
                .Owner(&level)
                .OnComplete([this, onComplete = std::move(onComplete)] {
                  onComplete();
                  level.RestoreStickerUIInput();
                });

  if (level.state.isSpreadPaintEnabledOnStart) ShowSpreadPaint();
  current->SetCloseButtonEnabled(true);
  UpdateSurroundings();
}

void NestedBooks::CloseNestedBook() {
  if (!current) return;
  PeelDepth::ResetBackgrounds(*current);
  level.onNestedBookClosed.Raise(currentStickerIndex);
  // A book that was opened through an empty slot has no sticker to change.
  if (current == lastCompleted && !current->StickerTrigger()->IsChangingToFinalSprite()) {
    // If the sticker is changing, the flag stays up, and the win goes on waiting until
    // SetIsNestedBookRevealing lowers it.
    isRevealing = false;
  }
  level.Compass().DropTarget();

  // `current` is emptied first, since UpdateSurroundings asks IsOpen and must get false. The steps
  // above still need the book and so come earlier.
  std::exchange(current, nullptr)->SetActive(false);
  UpdateSurroundings();
  level.Tutorial().EndNestedTutorial();
}

// Keeps off while the book pops up, because the tween owns its scale until then.
void NestedBooks::UpdateNestedBookPosition() const {
  if (!current || IsScaling()) return;
  current->GetNode().SetWorldPosition(OpenPosition());
  current->GetNode().SetScale(OpenScale());
}

// If the canvas were 1080 by 1920, a screen of aspect 0.45 would give a narrowing of 0.45 * 1920 /
// 1080 = 0.8. Aspect 0.75 would give 1.33, which is capped at 1, so a wide screen does not enlarge
// the book.
Vec2 NestedBooks::OpenScale() const {
  // A screen narrower than the canvas that pages are drawn for shows less of the page's width, so
  // the book shrinks with it; else its close button would leave the screen.
  const float narrowing =
      std::min(1.0f, Screen::Get().Aspect() * Canvas::ReferenceSize.y / Canvas::ReferenceSize.x);
  const Vec2 scale = current->InitialScale() *
                     CameraController::Instance()->GetDifferentCameraSizeToScale() * narrowing;
  return scale * RoomBesideSideButtons(scale);
}

/// How far the open book must shrink for its close button to stay clear of the column of buttons
/// down the right of the screen (the welcome gift's, for one), which would cover it.
float NestedBooks::RoomBesideSideButtons(Vec2 scale) const {
  const Node& book = current->GetNode();
  const Ref<InGameUIController> hud = InGameUIController::Instance();
  // 1 means no shrinking. A scale of 0 would divide by zero below.
  if (!hud || !current->CloseButton() || book.Scale().x <= 0) return 1;
  const Rect button = current->CloseButton()->GetNode().Get<SpriteRenderer>().Bounds();
  // Converts the button's distance from the present scale to the wanted one: an edge 0.02 units
  // out at scale 0.01 lies 1 unit out at scale 0.5. That is then turned into pixels, to match
  // `room`.
  const float reach = CameraUtils::ConvertWorldUnitToPixel(
      *Camera::Main(), (button.max.x - book.WorldPosition().x) * scale.x / book.Scale().x);
  const float room = ScreenRectOf(*hud->Bars().general.rectRightButtons).min.x -
                     VectorUtils::ToScreenPoint(book.WorldPosition()).x;
  // A reach of 500 pixels with room for 400 gives 0.8. Room of 0 or less is ignored, as the factor
  // would collapse or mirror the book.
  return reach > room && room > 0 ? room / reach : 1;
}

void NestedBooks::NoteFirstOpening(int stickerIndex) {
  if (std::exchange(hasOpenedAny, true)) return;
  // A tutorial may have lifted it above its overlay.
  const StickerSlot& slot = level.Page().Slot(stickerIndex);
  if (const auto piece = slot.GetStickerPiece()) piece->SetSortingOrder(slot.GetSortingOrder());
  level.onFirstStickerInteractableClicked.Raise();
}

// The paint camera is sent to where the book is now, so the book must have been placed already.
void NestedBooks::ShowSpreadPaint() const {
  PaintController& paint = *PaintController::Instance();
  paint.ChangePaintNestedCameraPosition(current->GetNode().WorldPosition());
  paint.SetupPaintNestedCameraTargetRenderer(current->FirstBackground().GetSpriteRenderer());
  for (const Ref<Paint>& blob : BlobsOf(*current)) blob->SetMaxScaleInstantly();
}

/// What must stay in front of an open book moves to its layer, and back.
void NestedBooks::UpdateSurroundings() const {
  CameraController::Instance()->SetInputEnabled(!IsOpen());
  if (const Ref<StickerPiece> held = level.Drag().Piece()) held->UpdateSortingLayer();
  InGameUIController::Instance()->UpdateSortingLayer(IsOpen());
  CurrencyEffectInBoardController::Instance()->UpdateSortingLayer(IsOpen());
  MarkController::Instance()->UpdateSortingLayer(IsOpen() ? SortingLayer::NestedBook
                                                          : SortingLayer::Default);
}

// ---- Filling

void NestedBooks::CheckIfPlacedStickerIsInteractable(int stickerIndex) const {
  // Can be raised by several stickers, one after another, until the player opens a first book.
  if (!current && !hasOpenedAny && level.Page().Set(stickerIndex).nestedBook) {
    level.onFirstPlacedStickerInteractable.Raise();
  }
}

void NestedBooks::SetNestedBookOnFilled() {
  // A full book stays open for seconds while its completion plays; the test against lastCompleted
  // keeps another fill from starting that routine twice.
  if (!current || current == lastCompleted || !current->IsCompleted()) return;
  lastCompleted = current;
  level.StartRoutine(CompletionRoutine(current));
}

Routine NestedBooks::CompletionRoutine(Ref<Book> book) {
  isRevealing = true;
  // Keeps the player from closing the book halfway through its completion.
  book->SetCloseButtonEnabled(false);
  if (auto* invitation = book->StickerTrigger()->GetNode().Find<InteractableStickerAnimation>()) {
    invitation->DestroyComponent();
  }
  // The waits up to the check of `current` add up to 1 + 1.5 + 0.5 = 3 seconds, or 4.4 with the
  // paint to wash off.
  co_await WaitSeconds(LastPeelSeconds);
  if (level.state.isSpreadPaintEnabledOnStart) co_await WashOffPaintRoutine(book);

  SoundController::Instance()->PlayCompleteSFX();
  auto& reveal = book->GetNode().Get<RevealController>();
  reveal.SetupRevealController(*book);
  co_await reveal.AnimateFill(MaskInteraction::VisibleInsideMask, FillSeconds,
                              RevealController::FullWidth);
  co_await WaitSeconds(AdmireSeconds);

  // A hint may have closed it meanwhile, and opened another.
  if (current == book && book->GetNode().FindInChildren<CustomNestedCompleteController>()) {
    level.onCustomNestedBookComplete.Raise();
    co_await WaitSeconds(StampSeconds);
  }
  // Tested again after the stamp's wait, or this could close another book that was opened
  // meanwhile.
  if (current == book) CloseNestedBook();
}

}  // namespace peel
