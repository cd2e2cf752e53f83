/*
 * Runs one place on a page through its life: contact with a dragged piece marks it snapped,
 * filling stores the piece, and later calls go through that stored piece for shine, animation and
 * the change to its final picture. The slot also listens to the board host. When a nested book
 * opens it pauses its shine and may switch off a collider, and when the book closes it either
 * starts the final picture or resumes the shine, then gives the collider back. Effects on the
 * slot's own picture are created on first use and reused afterwards.
 */
#include "puzzle/board/sticker_slot.h"

#include "core/animation/tween_shortcuts.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/particles/particle_presets.h"
#include "engine/render/particles/particle_system.h"
#include "puzzle/board/board_host.h"
#include "puzzle/board/board_look.h"
#include "puzzle/board/book.h"
#include "puzzle/board/effects/hint_highlight.h"
#include "puzzle/board/effects/interactable_sticker_animation.h"
#include "puzzle/board/effects/shine_sweep.h"
#include "puzzle/board/effects/sticker_animations.h"
#include "puzzle/board/sticker_piece.h"
#include "puzzle/reveal/paint_controller.h"

namespace peel {
namespace {

constexpr Color BookmarkTint{0.51f, 0.64f, 1, 1};
constexpr Color HintColor = Color::Hex(0xFFC229);
/// A page without numbers needs the stronger signal.
constexpr Color HardHintColor = Color::Hex(0xFF8A3D);

constexpr float ShineCheckDelay = 0.1f;
constexpr float PauseBeforeFinalSprite = 0.25f;
// Only the routine's wait uses this; the piece's effect is not told how long to last.
constexpr float FinalSpriteSeconds = 1;

constexpr float FadeSeconds = 1;
constexpr float FadeHigh = 0.75f;
constexpr float FadeLow = 0.5f;

}  // namespace

StickerSlot::StickerSlot(SpriteRenderer& spriteRenderer, PolygonCollider& collider,
                         std::string section, Vec2 arrowOffset)
    : spriteRenderer(spriteRenderer),
      collider(collider),
      section(std::move(section)),
      arrowOffset(arrowOffset) {}

void StickerSlot::OnWake() {
  GetNode().SetTag(BoardTag::StickerSlot);
  collider->onContactBegan.Connect(this, [this](auto other) { OnContactChanged(other, true); });
  collider->onContactEnded.Connect(this, [this](auto other) { OnContactChanged(other, false); });
}

void StickerSlot::OnStart() {
  BoardHost& host = BoardHost::Get();
  // The argument is dropped, so a slot reacts to the opening or closing of any nested book, not
  // just its own.
  host.onNestedBookOpened.Connect(this, [this](int) { OnNestedBookOpened(); });
  host.onNestedBookClosed.Connect(this, [this](int) { OnNestedBookClosed(); });
}

// ---- Set-up

void StickerSlot::SetSprites(SpritePtr outline, SpritePtr colored) {
  outlineSprite = std::move(outline);
  coloredSprite = std::move(colored);
}

void StickerSlot::SetAnimation(std::shared_ptr<const AnimatorController> controller) {
  animatorController = std::move(controller);
}

void StickerSlot::SetAnimationRig(Ref<Node> newRig) {
  if (!newRig) return;
  rig = newRig;
  for (const auto& part : rig->FindAllInChildren<SpriteRenderer>()) {
    part->SetSortingLayer(GetSortingLayer());
    // The part's order is kept relative to the slot: with the slot at 40, a part at 2 ends at 42.
    // A second call with the same rig would add the 40 again.
    part->SetSortingOrder(part->SortingOrder() + GetSortingOrder());
  }
  rig->SetActive(false);
}

Ref<Book> StickerSlot::BookParent() const {
  return bookParent ? bookParent : BoardHost::Get().MainBook();
}

PolygonCollider& StickerSlot::Collider() const { return *collider; }

const StickerSet& StickerSlot::Set() const {
  // The index counts in the main book's sets, even for a slot whose own page is a nested book.
  return BoardHost::Get().MainBook()->SetAt(stickerIndex);
}

// ---- Snapping and filling

void StickerSlot::OnContactChanged(Ref<PolygonCollider> other, bool hasBegun) {
  if (!other) {
    // Contact without a collider clears the snap, whether it began or ended. Contacts with
    // anything not tagged as dragged leave the state alone.
    isSnapped = false;
  } else if (other->GetNode().Tag() == BoardTag::StickerDragged) {
    isSnapped = hasBegun;
  }
}

void StickerSlot::FillStickerSlot(StickerPiece& piece) {
  stickerPiece = piece;
  isFilled = true;
  if (animatorController) piece.GetAnimator().SetController(animatorController);
  if (isBookmarked) DisableBookmark();
  if (!Set().nestedBook) return;
  // Later, because a saved level is still filling the nested book's own slots now.
  DelayedCall(this, ShineCheckDelay, [this] {
    // Asked when the delay ends, so a nested book that was completed in the meantime gets no
    // shine.
    if (LeadsIntoUnfinishedBook()) stickerPiece->PlayShineEffect();
  }).Unscaled(false);
}

bool StickerSlot::LeadsIntoUnfinishedBook() const {
  // A true result therefore guarantees a piece, which callers rely on when they use it without a
  // check.
  if (!stickerPiece) return false;
  const Ref<Book> nestedBook = Set().nestedBook;
  return nestedBook && !nestedBook->IsCompleted();
}

// ---- Marks

void StickerSlot::SetBookmark() {
  isBookmarked = true;
  spriteRenderer->SetColor(BookmarkTint);
  PlayShineEffect();
}

void StickerSlot::DisableBookmark() {
  isBookmarked = false;
  spriteRenderer->SetColor(Color::White());
  StopShineEffect();
}

bool StickerSlot::IsHintHighlighted() const { return highlight && highlight->IsEnabled(); }

void StickerSlot::ActivateHighlighter() {
  // Runs even without a bookmark, so the picture is white and its shine stopped before the
  // highlight plays.
  DisableBookmark();
  if (!highlight) {
    const bool isHard = BoardHost::Get().Traits().isHardOrDaily;
    // The colour is chosen once, with the component; later activations replay it unchanged.
    highlight = GetNode().Add<HintHighlight>(*spriteRenderer, isHard ? HardHintColor : HintColor);
  }
  highlight->Play();
}

void StickerSlot::DisableHighlighter() {
  if (highlight) highlight->Stop();
}

void StickerSlot::PlayShineEffect() {
  if (!shine) shine = GetNode().Add<ShineSweep>(*spriteRenderer);
  shine->Play();
}

void StickerSlot::StopShineEffect() {
  if (shine) shine->Stop();
}

void StickerSlot::PauseShineEffect() {
  if (shine) shine->Pause();
  if (LeadsIntoUnfinishedBook()) stickerPiece->PauseShineEffect();
}

void StickerSlot::ContinueShineEffect() {
  if (shine) shine->Continue();
  if (LeadsIntoUnfinishedBook()) stickerPiece->ContinueShineEffect();
}

// ---- Visibility

void StickerSlot::HideSticker() {
  isHidden = true;
  SetActive(false);
}

void StickerSlot::RevealSticker() {
  isHidden = false;
  SetActive(true);
}

void StickerSlot::RevealStickerAnimate(float duration) {
  RevealSticker();
  TweenShortcuts::ScaleIn(*this, duration);
  if (!BoardHost::Get().Traits().hasFtueRevealList) return;
  if (!particleReveal) {
    // Half the diagonal of the picture: 3 by 4 gives 2.5. The size ignores scale, so the scale-in
    // that has just begun does not shrink the burst.
    const ParticleSettings burst = particle_presets::Burst(Length(GetSize()) / 2);
    particleReveal =
        GetNode().AddChild("particleReveal").Add<ParticleSystem>(burst, GetSortingOrder() + 1);
    particleReveal->SetSortingLayer(GetSortingLayer());
  }
  particleReveal->Restart();
}

void StickerSlot::PlayFadeAnimation() {
  // An earlier fade may still be looping forever and would compete for the same alpha. The new one
  // rises from 0 to 0.75 in one second, then swings between 0.75 and 0.5, one second each way.
  KillOwnTweens(spriteRenderer);
  EnableRenderer();
  TweenFade(spriteRenderer, FadeHigh, FadeSeconds).From(0).Ease(Ease::Linear).OnComplete([this] {
    TweenFade(spriteRenderer, FadeLow, FadeSeconds)
        .Ease(Ease::Linear)
        .Loops(Forever, LoopType::Yoyo);
  });
}

void StickerSlot::StopFadeAnimation() {
  DisableRenderer();
  KillOwnTweens(spriteRenderer);
}

// ---- The placed sticker

void StickerSlot::PlayAnimation() {
  if (!stickerPiece || (!animatorController && !rig)) return;
  DisableRenderer();
  stickerPiece->SetIsMeshEnabled(false);
  // A controller wins over a rig when both are set. The piece's sprite stays on here, while the
  // rig below replaces it.
  if (animatorController) return stickerPiece->GetAnimator().SetTrigger(StickerAnimationTrigger);

  stickerPiece->SetIsSpriteEnabled(false);
  rig->SetActive(true);
  for (const auto& animator : rig->FindAllInChildren<Animator>()) {
    animator->SetTrigger(StickerAnimationTrigger);
  }
}

void StickerSlot::ChangeToFinalSpriteAfterPlacedSticker() {
  TransformPiece(true);
  RestoreSuspendedCollider();
}

// Needs a piece. Repeated calls are harmless: the flag is set before the routine starts, so a
// later call only stops the shine.
void StickerSlot::TransformPiece(bool isRightAfterPlacement) {
  stickerPiece->StopShineEffect();
  if (stickerPiece->HasTransformedToFinalSprite()) return;
  stickerPiece->SetHasTransformedToFinalSprite(true);
  if (auto* marker = GetNode().Find<InteractableStickerAnimation>()) marker->DestroyComponent();
  finalSpriteRoutine = StartRoutine(FinalSpriteRoutine(Set().final, isRightAfterPlacement));
}

// Takes 1 second right after placement, or 1.25 after a book closes, because of the pause first.
// The handle reports the change as running for that whole time.
Routine StickerSlot::FinalSpriteRoutine(SpritePtr picture, bool isRightAfterPlacement) {
  DisableRenderer();
  if (!isRightAfterPlacement) co_await WaitRealSeconds(PauseBeforeFinalSprite);
  stickerPiece->PlayShineTransformEffect(picture, [this] { PlayAnimation(); });
  co_await WaitRealSeconds(FinalSpriteSeconds);
  // Only the path from a closed book ends the host's revealing state, and not before the effect
  // has had its second.
  if (!isRightAfterPlacement) BoardHost::Get().SetIsNestedBookRevealing(false);
}

// ---- Nested books

void StickerSlot::OnNestedBookOpened() {
  PauseShineEffect();
  const Ref<Book> openBook = BoardHost::Get().CurrentNestedBook();
  if (!openBook) return;
  // A slot on the page now open takes back the pause made above and keeps its collider.
  if (openBook == BookParent()) return ContinueShineEffect();
  if (!isFilled) return;
  PolygonCollider& touchable = stickerPiece ? stickerPiece->Collider() : *collider;
  // A collider that is already off is not remembered, so closing the book will not switch on
  // something that was disabled for another reason.
  if (!touchable.IsEnabled()) return;
  touchable.SetEnabled(false);
  suspendedCollider = touchable;
}

void StickerSlot::OnNestedBookClosed() {
  const Ref<Book> nestedBook = Set().nestedBook;
  if (stickerPiece && nestedBook && nestedBook->IsCompleted()) {
    TransformPiece(false);
  } else {
    ContinueShineEffect();
  }
  RestoreSuspendedCollider();
}

void StickerSlot::RestoreSuspendedCollider() {
  // The exchange empties the field first, so a second call does nothing until another collider is
  // suspended.
  if (const auto suspended = std::exchange(suspendedCollider, nullptr)) suspended->SetEnabled(true);
}

// ---- Paint

void StickerSlot::SetupPaint(const SpriteRenderer& target, SpritePtr spriteBW,
                             SpritePtr spriteColor) {
  PaintController::Instance()->Project(*spriteRenderer, target, {std::move(spriteBW)},
                                       {std::move(spriteColor)});
}

void StickerSlot::SetupPaintToTransparent(const SpriteRenderer& target, SpritePtr spriteBW,
                                          SpritePtr spriteColor) {
  // Differs from SetupPaint only in the clear colour that goes with the second sprite.
  PaintController::Instance()->Project(*spriteRenderer, target, {std::move(spriteBW)},
                                       {std::move(spriteColor), Color::Clear()});
}

void StickerSlot::ResetPaintToDefault() { SpriteUVProjector::Withdraw(*spriteRenderer); }

}  // namespace peel
