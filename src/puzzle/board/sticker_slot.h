#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "puzzle/board/sticker_set.h"

namespace peel {

class HintHighlight;
class ParticleSystem;
class ShineSweep;
class StickerPiece;

/// The numbered place on a page where one sticker belongs. Its picture and its collider are on its
/// own node. It has no step of its own: each effect is a component that is added when first needed.
class StickerSlot : public Component {
 public:
  StickerSlot(SpriteRenderer& spriteRenderer, PolygonCollider& collider, std::string section,
              Vec2 arrowOffset);

  // ---- Set-up

  int StickerIndex() const { return stickerIndex; }
  void SetStickerIndex(int index) { stickerIndex = index; }
  void SetSprites(SpritePtr outline, SpritePtr colored);
  /// These two take null for none.
  void SetAnimation(std::shared_ptr<const AnimatorController> controller);
  void SetAnimationRig(Ref<Node> newRig);
  bool HasSecretGift() const { return hasSecretGift; }
  void SetHasSecretGift() { hasSecretGift = true; }
  /// The page that it lies on.
  Ref<Book> BookParent() const;
  void SetBookParent(Ref<Book> book) { bookParent = book; }

  // ---- Look and place

  const SpritePtr& OutlineSprite() const { return outlineSprite; }
  const SpritePtr& ColoredSprite() const { return coloredSprite; }
  SpriteRenderer& GetSpriteRenderer() const { return *spriteRenderer; }
  PolygonCollider& Collider() const;
  /// Its comic strip; empty on other pages.
  const std::string& Section() const { return section; }
  /// From the slot to the arrow that points at a sticker with a nested book.
  Vec2 ArrowOffset() const { return arrowOffset; }
  int GetSortingOrder() const { return spriteRenderer->SortingOrder(); }
  SortingLayer GetSortingLayer() const { return spriteRenderer->GetSortingLayer(); }
  /// The size of its picture, whatever its scale.
  Vec2 GetSize() const { return spriteRenderer->Size(); }
  float GetTopYPosition() const { return GetNode().WorldPosition().y + GetSize().y / 2; }

  // ---- Snapping and filling

  /// Whether a dragged piece touches its collider, as of the last Physics::SyncContacts.
  bool IsSnapped() const { return isSnapped; }
  void ResetSnap() { isSnapped = false; }
  bool IsFilled() const { return isFilled; }
  void FillStickerSlot(StickerPiece& piece);
  /// Counts as filled without a piece.
  void FillStickerSlot() { isFilled = true; }
  Ref<StickerPiece> GetStickerPiece() const { return stickerPiece; }

  // ---- Marks

  bool IsBookmarked() const { return isBookmarked; }
  void SetBookmark();
  void DisableBookmark();
  bool IsHintHighlighted() const;
  void ActivateHighlighter();
  void DisableHighlighter();
  void PlayShineEffect();
  void StopShineEffect();
  /// These two also reach the shine of a piece that leads into an unfinished nested book.
  void PauseShineEffect();
  void ContinueShineEffect();

  // ---- Visibility

  bool IsHidden() const { return isHidden; }
  void HideSticker();
  void RevealSticker();
  void RevealStickerAnimate(float duration);
  void EnableRenderer() { spriteRenderer->SetEnabled(true); }
  void DisableRenderer() { spriteRenderer->SetEnabled(false); }
  /// Fades the picture in, and then lets it breathe.
  void PlayFadeAnimation();
  void StopFadeAnimation();

  // ---- The placed sticker

  /// Starts its loop or its rig, if it has one.
  void PlayAnimation();
  /// For a sticker that is placed when its nested book is already complete.
  void ChangeToFinalSpriteAfterPlacedSticker();
  /// From the closing of its finished nested book until the change has played.
  bool IsChangingToFinalSprite() const { return finalSpriteRoutine.IsRunning(); }

  // ---- Paint

  /// Goes from `spriteBW` to `spriteColor`, or to nothing, where `target` is painted.
  void SetupPaint(const SpriteRenderer& target, SpritePtr spriteBW, SpritePtr spriteColor);
  void SetupPaintToTransparent(const SpriteRenderer& target, SpritePtr spriteBW,
                               SpritePtr spriteColor);
  void ResetPaintToDefault();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnContactChanged(Ref<PolygonCollider> other, bool hasBegun);
  void OnNestedBookOpened();
  void OnNestedBookClosed();

  const StickerSet& Set() const;
  bool LeadsIntoUnfinishedBook() const;
  void TransformPiece(bool isRightAfterPlacement);
  Routine FinalSpriteRoutine(SpritePtr picture, bool isRightAfterPlacement);
  void RestoreSuspendedCollider();

  Ref<SpriteRenderer> spriteRenderer;
  Ref<PolygonCollider> collider;
  std::string section;
  Vec2 arrowOffset;

  int stickerIndex = 0;
  SpritePtr outlineSprite;
  SpritePtr coloredSprite;
  std::shared_ptr<const AnimatorController> animatorController;
  Ref<Node> rig;
  Ref<Book> bookParent;
  Ref<StickerPiece> stickerPiece;

  Ref<ShineSweep> shine;
  Ref<HintHighlight> highlight;
  Ref<ParticleSystem> particleReveal;
  Ref<PolygonCollider> suspendedCollider;  ///< Switched off while another page is open.
  RoutineHandle finalSpriteRoutine;

  bool isFilled = false;
  bool isSnapped = false;
  bool isBookmarked = false;
  bool isHidden = false;
  bool hasSecretGift = false;
};

}  // namespace peel
