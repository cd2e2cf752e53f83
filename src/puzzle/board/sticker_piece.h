#pragma once

#include <functional>

#include "engine/render/sprite_renderer.h"
#include "puzzle/board/sticker_set.h"

namespace peel {

class Animator;
class MeshRenderer;
class NestedArrow;
class ParticleSystem;
class PeelEffect;
class ShineSweep;

/// A sticker once it has left the tray: in the hand, and then in its slot. Its collider and its tag
/// are on its own node; the flat picture and the sheet that peels are children.
class StickerPiece : public Component {
 public:
  /// A loose piece below `parent`, for the main book's sticker of that index.
  static StickerPiece& Create(Node& parent, SpritePtr outlineSprite, int stickerIndex);

  int StickerIndex() const { return stickerIndex; }

  // ---- Look

  SpriteRenderer& GetSpriteRenderer() const { return *stickerSpriteRenderer; }
  const SpritePtr& GetSprite() const { return stickerSpriteRenderer->GetSprite(); }
  void ChangeSprite(SpritePtr sprite) { stickerSpriteRenderer->SetSprite(std::move(sprite)); }
  /// The size of its picture, whatever its scale.
  Vec2 GetSize() const { return stickerSpriteRenderer->Size(); }
  /// Takes its placed look. It must already be a child of its slot.
  void SetStickerPieceOnFilled(SpritePtr coloredSprite);

  /// Goes above the nested book while one is open.
  void UpdateSortingLayer();
  int GetSortingOrder() const { return stickerSpriteRenderer->SortingOrder(); }
  void SetSortingOrder(int order);

  bool IsSpriteEnabled() const { return stickerSpriteRenderer->IsEnabled(); }
  void SetIsSpriteEnabled(bool value) { stickerSpriteRenderer->SetEnabled(value); }
  /// The sheet starts hidden, and shows itself when its peel plays.
  bool IsMeshEnabled() const;
  void SetIsMeshEnabled(bool value);
  PolygonCollider& Collider() const;
  bool IsColliderEnabled() const;
  void SetIsColliderEnabled(bool value);

  PeelEffect& GetPeelEffect() const;
  /// Sizes the sheet.
  void SetMaterialSize(const Sprite& sprite) { SetCustomMaterialSize(sprite.Size()); }
  void SetCustomMaterialSize(Vec2 size);
  /// The animator of its picture, which is made on first use.
  Animator& GetAnimator();

  // ---- Effects

  bool IsPlayingShineEffect() const;
  void PlayShineEffect();
  void StopShineEffect();
  void PauseShineEffect();
  void ContinueShineEffect();

  /// Trembles, and pops into `finalSprite` after half a second, which is when `onComplete` runs.
  void PlayCompleteEffect(SpritePtr finalSprite, std::function<void()> onComplete);
  /// The same behind a white flash.
  void PlayShineTransformEffect(SpritePtr finalSprite, std::function<void()> onComplete);
  bool HasTransformedToFinalSprite() const { return hasTransformedToFinalSprite; }
  void SetHasTransformedToFinalSprite(bool value) { hasTransformedToFinalSprite = value; }

  /// The arrow that changes its look while a slot of the piece's nested book is bookmarked.
  void RegisterArrow(NestedArrow& arrow);

  // ---- Paint

  /// Shows only where `target` is painted.
  void SetupPaint(const SpriteRenderer& target, SpritePtr spriteBW, SpritePtr spriteColor);
  void SetSpriteRendererToTransparent();
  void ResetMaterialPaintToDefault();

 private:
  void Initialize(SpritePtr outlineSprite, int index);
  void Show(SpritePtr sprite);
  void SetSortingLayer(SortingLayer layer);
  void PlayChange(SpritePtr finalSprite, Color flash, std::function<void()> onChanged);

  int stickerIndex = 0;
  Ref<SpriteRenderer> stickerSpriteRenderer;
  Ref<MeshRenderer> meshRenderer;
  Ref<PolygonCollider> collider;
  Ref<ShineSweep> shine;
  Ref<ParticleSystem> sparkle;  ///< Only with a nested book.
  bool hasTransformedToFinalSprite = false;
};

}  // namespace peel
