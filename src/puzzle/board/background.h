#pragma once

#include "engine/render/sprite_renderer.h"

namespace peel {

/// One picture of a page, which goes from its line version to colour by a wipe or by paint.
class Background : public Component {
 public:
  Background(SpriteRenderer& spriteRenderer, SpritePtr spriteNone, SpritePtr spriteFullColored);

  /// Shows the line version.
  void Initialize(bool isMain);
  /// Colours the lower `revealValue` of the picture: 0 is the line version, 1 full colour.
  void UpdateMaterial(float revealValue);
  float RevealValue() const { return usedMaterial->GetFloat("_Reveal"); }

  SpriteRenderer& GetSpriteRenderer() const { return *spriteRenderer; }
  int GetSortingOrder() const { return spriteRenderer->SortingOrder(); }
  void SetSortingOrder(int order) { spriteRenderer->SetSortingOrder(order); }

  const SpritePtr& SpriteNone() const { return spriteNone; }
  const SpritePtr& SpriteFullColored() const { return spriteFullColored; }
  void SetBackgroundSprites(SpritePtr none, SpritePtr fullColored);

  /// Becomes the canvas: the mask covers exactly this picture.
  void SetupTargetPaint(const MaterialPtr& materialPaint, const TexturePtr& maskTexture);
  /// Takes its colour from the mask that covers `target`.
  void SetupPaint(const MaterialPtr& materialPaint, const TexturePtr& maskTexture,
                  const SpriteRenderer& target);
  /// The same, unless the picture is invisible until it is revealed.
  void SetupPaintNested(const MaterialPtr& materialPaint, const TexturePtr& maskTexture,
                        const SpriteRenderer& target);
  /// Leaves the paint, and shows the line version.
  void ResetPaintToDefault();

 private:
  Ref<SpriteRenderer> spriteRenderer;
  SpritePtr spriteNone;
  SpritePtr spriteFullColored;
  MaterialPtr usedMaterial;
  MaterialPtr originalMaterial;
};

}  // namespace peel
