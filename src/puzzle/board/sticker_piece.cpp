/*
 * Carries a sticker from the hand into its slot and keeps its two bodies, the flat picture and the
 * peeling sheet, alike in sprite, size and sorting. Create builds a loose piece with the outline
 * art, and SetStickerPieceOnFilled later gives it the placed art, tag and layer. The shine, the
 * change of picture and the paint all work on the picture's one renderer, through its material or
 * colour, so they can disturb one another when they overlap.
 */
#include "puzzle/board/sticker_piece.h"

#include "engine/physics/polygon_collider.h"
#include "engine/render/particles/particle_presets.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/templates.h"
#include "engine/tween/animator.h"
#include "engine/tween/tween_material.h"
#include "engine/tween/tweens.h"
#include "puzzle/board/board_host.h"
#include "puzzle/board/board_look.h"
#include "puzzle/board/book.h"
#include "puzzle/board/effects/nested_bookmark_signal.h"
#include "puzzle/board/effects/peel_effect.h"
#include "puzzle/board/effects/shine_sweep.h"
#include "puzzle/board/effects/sticker_outline.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/reveal/paint_controller.h"

namespace peel {
namespace {

// The change of picture: a crouch and a tremble, the change itself, and a spring back.
constexpr float CrouchScale = 0.75f;
// The crouch is over at 0.25 seconds, which leaves another 0.25 of trembling at the small scale
// before the picture changes.
constexpr float CrouchSeconds = 0.25f;
constexpr float TrembleStrength = 0.15f;
constexpr Shake Tremble{.vibrato = 15, .randomness = 90, .fadeOut = false};
constexpr float ChangeTime = 0.5f;
constexpr float FlashOutSeconds = 0.35f;
constexpr float SpringSeconds = 0.3f;
constexpr float SpringOvershoot = 3;
// The last tween ends at 0.5 + 0.35 = 0.85 seconds, so the clean-up at this time cuts nothing
// short.
constexpr float EndTime = 1;

/// The overlay is added to the picture.
constexpr Color NoFlash = Color::Black();

}  // namespace

StickerPiece& StickerPiece::Create(Node& parent, SpritePtr outlineSprite, int stickerIndex) {
  const auto build = [&](Node& node) {
    node.Add<StickerPiece>().Initialize(outlineSprite, stickerIndex);
  };
  return Instantiate(build, parent, "piece").Get<StickerPiece>();
}

// Needs a main book that has a set at this index. The order counts: Show uses both renderers, the
// sparkle's size comes from the picture that Show sets, and UpdateSortingLayer must come after the
// sparkle is made to reach it.
void StickerPiece::Initialize(SpritePtr outlineSprite, int index) {
  stickerIndex = index;
  const StickerSet& set = BoardHost::Get().MainBook()->SetAt(index);
  Node& node = GetNode();
  node.SetTag(BoardTag::StickerDragged);
  collider = node.Add<PolygonCollider>(set.collider->Outlines());
  collider->SetBody(true);

  stickerSpriteRenderer = AddPicture(node, "picture", nullptr, 0);
  Node& sheet = node.AddChild("peelMesh");
  sheet.SetActive(false);
  meshRenderer = sheet.Add<MeshRenderer>();
  // Reads the sprite's size before the next line moves the sprite away.
  sheet.Add<PeelEffect>(*meshRenderer).ChoosePeelAngle(outlineSprite->Size());
  Show(std::move(outlineSprite));

  if (set.nestedBook) {
    // Half the picture's diagonal, so a picture of 3 by 4 gives 2.5.
    ParticleSettings burst = particle_presets::Burst(Length(GetSize()) / 2);
    // Lifetimes of 0.3 to 0.5 seconds let a particle born at the change die by EndTime, when the
    // sparkle is hidden.
    burst.lifetime = {0.6f * (EndTime - ChangeTime), EndTime - ChangeTime};
    sparkle = node.AddChild("sparkle").Add<ParticleSystem>(std::move(burst));
    sparkle->SetActive(false);

    auto& outline = node.AddChild("outline").Add<StickerOutline>();
    // Takes the order of the slot, and the outline's copies go one below it.
    outline.Initialize(set.white, set.stickerSlot->GetSortingOrder());
    outline.SetVisible(false);
    // From here on the signal decides whether the outline shows. RegisterArrow looks for this
    // component later.
    node.Add<NestedBookmarkSignal>(set.nestedBook, outline);
  }
  UpdateSortingLayer();
}

// ---- Look

void StickerPiece::Show(SpritePtr sprite) {
  // The sheet and the picture get the same sprite, so that one can stand in for the other. It is
  // moved only in the last call, after both other uses.
  meshRenderer->OwnMaterial()->SetTexture("_MainTex", sprite);
  SetMaterialSize(*sprite);
  ChangeSprite(std::move(sprite));
}

void StickerPiece::SetStickerPieceOnFilled(SpritePtr coloredSprite) {
  Node& node = GetNode();
  node.SetTag(BoardTag::Sticker);
  collider->SetBody(false);
  Show(std::move(coloredSprite));
  // Goes by the page the piece now lies on, not by whether a nested book is open as
  // UpdateSortingLayer does. A piece on the main page thus gets the default layer even while a
  // nested book is open, and so does one with no book above it.
  const Book* page = node.FindInParents<Book>();
  const bool isNested = page && !page->bookData.isMainBook;
  SetSortingLayer(isNested ? SortingLayer::NestedBook : SortingLayer::Default);
}

void StickerPiece::UpdateSortingLayer() {
  const bool isNested = static_cast<bool>(BoardHost::Get().CurrentNestedBook());
  SetSortingLayer(isNested ? SortingLayer::NestedBook : SortingLayer::Default);
}

void StickerPiece::SetSortingLayer(SortingLayer layer) {
  stickerSpriteRenderer->SetSortingLayer(layer);
  meshRenderer->SetSortingLayer(layer);
  if (sparkle) sparkle->SetSortingLayer(layer);
}

void StickerPiece::SetSortingOrder(int order) {
  stickerSpriteRenderer->SetSortingOrder(order);
  meshRenderer->SetSortingOrder(order);
  // One above the piece, so that the burst is drawn over its picture.
  if (sparkle) sparkle->SetSortingOrder(order + 1);
}

bool StickerPiece::IsMeshEnabled() const { return meshRenderer->IsActive(); }
void StickerPiece::SetIsMeshEnabled(bool value) { meshRenderer->SetActive(value); }

PolygonCollider& StickerPiece::Collider() const { return *collider; }
bool StickerPiece::IsColliderEnabled() const { return collider->IsEnabled(); }
void StickerPiece::SetIsColliderEnabled(bool value) { collider->SetEnabled(value); }

PeelEffect& StickerPiece::GetPeelEffect() const {
  return meshRenderer->GetNode().Get<PeelEffect>();
}

void StickerPiece::SetCustomMaterialSize(Vec2 size) {
  // The plane has a fixed side, so the wanted size divided by that side is the scale.
  meshRenderer->GetNode().SetScale(size / MeshRenderer::PlaneSide);
}

// On the picture, so that a loop never fights the tweens of the piece itself.
Animator& StickerPiece::GetAnimator() {
  return stickerSpriteRenderer->GetNode().GetOrAdd<Animator>();
}

// ---- Effects

bool StickerPiece::IsPlayingShineEffect() const { return shine && shine->IsEnabled(); }

void StickerPiece::PlayShineEffect() {
  // Made on the first play; until then the other shine methods do nothing.
  if (!shine) shine = GetNode().Add<ShineSweep>(*stickerSpriteRenderer);
  shine->Play();
}

void StickerPiece::StopShineEffect() {
  if (shine) shine->Stop();
}

void StickerPiece::PauseShineEffect() {
  if (shine) shine->Pause();
}

void StickerPiece::ContinueShineEffect() {
  if (shine) shine->Continue();
}

void StickerPiece::PlayCompleteEffect(SpritePtr finalSprite, std::function<void()> onComplete) {
  // Black adds nothing to the picture, so the tints run without being seen.
  PlayChange(std::move(finalSprite), NoFlash, std::move(onComplete));
}

void StickerPiece::PlayShineTransformEffect(SpritePtr finalSprite,
                                            std::function<void()> onComplete) {
  PlayChange(std::move(finalSprite), Color::White(), std::move(onComplete));
}

// Runs both changes of picture on one timeline. A shine should be stopped before this, as its
// sweep would put its own material back over the overlay.
void StickerPiece::PlayChange(SpritePtr finalSprite, Color flash, std::function<void()> onChanged) {
  const MaterialPtr overlay = Material::Make(Shader::Overlay);
  overlay->SetColor("_OverlayColor", NoFlash);
  stickerSpriteRenderer->SetMaterial(overlay);
  SetIsSpriteEnabled(true);
  // The spring ends at 1, so the change starts from there too, whatever scale the piece was left
  // at.
  GetNode().SetScale(1);

  // Capturing by reference is enough here, as tint is called only while the sequence is being
  // built. The callbacks below run after this method has returned, so change holds copies.
  const auto tint = [&](Color color, float seconds) {
    return TweenMaterialColor(this, overlay, "_OverlayColor", color, seconds);
  };
  const auto change = [this, finalSprite, onChanged] {
    ChangeSprite(finalSprite);
    if (sparkle) sparkle->SetActive(true);
    if (onChanged) onChanged();
  };
  const auto finish = [this] {
    if (sparkle) sparkle->SetActive(false);
    stickerSpriteRenderer->SetMaterial(nullptr);
  };
  // With a white flash, the picture shrinks to 0.75 and whitens by 0.25 seconds and stays white
  // until 0.5, which hides the swap. The flash then fades until 0.85 while the scale springs back
  // by 0.8, and finish removes the sparkle and the overlay at 1.
  MakeSequence(this)
      .Insert(0, TweenScale(*this, CrouchScale, CrouchSeconds))
      .Insert(0, ShakePosition(*this, TrembleStrength, ChangeTime, Tremble))
      .Insert(0, tint(flash, CrouchSeconds))
      .InsertCallback(ChangeTime, change)
      .Insert(ChangeTime, tint(NoFlash, FlashOutSeconds))
      .Insert(ChangeTime, TweenScale(*this, 1, SpringSeconds).Ease(Ease::OutBack, SpringOvershoot))
      .InsertCallback(EndTime, finish);
}

// A piece without a nested book has no signal, and the arrow is then ignored.
void StickerPiece::RegisterArrow(NestedArrow& arrow) {
  if (auto* signal = GetNode().Find<NestedBookmarkSignal>()) signal->SetArrow(arrow);
}

// ---- Paint

void StickerPiece::SetupPaint(const SpriteRenderer& target, SpritePtr spriteBW,
                              SpritePtr spriteColor) {
  // The clear colour keeps spriteBW from showing where the target is not painted yet.
  PaintController::Instance()->Project(*stickerSpriteRenderer, target,
                                       {std::move(spriteBW), Color::Clear()},
                                       {std::move(spriteColor)});
}

void StickerPiece::SetSpriteRendererToTransparent() {
  // Changes the alpha alone, so the tint survives until ResetMaterialPaintToDefault makes the
  // picture opaque again.
  stickerSpriteRenderer->SetColor(stickerSpriteRenderer->GetColor().WithAlpha(0));
}

void StickerPiece::ResetMaterialPaintToDefault() {
  // Ends the projection that SetupPaint began; restoring the alpha alone would leave the picture
  // tied to the paint.
  SpriteUVProjector::Withdraw(*stickerSpriteRenderer);
  stickerSpriteRenderer->SetColor(stickerSpriteRenderer->GetColor().WithAlpha(1));
}

}  // namespace peel
