/*
 * Shows one picture between its line version and its colours, through a material that the object
 * owns and changes. A wipe sets the reveal value on that material; painting either replaces the
 * material with a copy of the paint one or hands the renderer to SpriteUVProjector.
 * ResetPaintToDefault undoes both.
 */
#include "puzzle/board/background.h"

#include "puzzle/reveal/sprite_uv_projector.h"

namespace peel {
namespace {

constexpr float MainPageDepth = 10;

/// How a background's material shows what is not yet revealed.
PaintLook UnrevealedLook(const Material& material, SpritePtr lines) {
  PaintLook look{std::move(lines)};
  // At 1 or more the material's flat colour is added to the look; below 1 `flatColor` stays unset.
  if (material.GetFloat("_UseColorTexture") >= 1) look.flatColor = material.GetColor("_BWColor");
  return look;
}

}  // namespace

Background::Background(SpriteRenderer& spriteRenderer, SpritePtr spriteNone,
                       SpritePtr spriteFullColored)
    : spriteRenderer(spriteRenderer),
      spriteNone(std::move(spriteNone)),
      spriteFullColored(std::move(spriteFullColored)),
      usedMaterial(Material::Make(Shader::Reveal)),
      originalMaterial(usedMaterial->Copy()) {}

void Background::Initialize(bool isMain) {
  spriteRenderer->SetSprite(spriteNone);
  GetNode().SetDepth(isMain ? MainPageDepth : 0);
  UpdateMaterial(0);
}

void Background::UpdateMaterial(float revealValue) {
  usedMaterial->SetTexture("_MainTex", spriteNone);
  usedMaterial->SetTexture("_ColorAlbedo", spriteFullColored);
  usedMaterial->SetFloat("_Reveal", revealValue);
  spriteRenderer->SetMaterial(usedMaterial);
}

// Only stores the sprites; the material takes them at the next UpdateMaterial.
void Background::SetBackgroundSprites(SpritePtr none, SpritePtr fullColored) {
  spriteNone = std::move(none);
  spriteFullColored = std::move(fullColored);
}

void Background::SetupTargetPaint(const MaterialPtr& materialPaint, const TexturePtr& maskTexture) {
  // Must be read before the next line replaces the material that it describes.
  const PaintLook start = UnrevealedLook(*usedMaterial, spriteNone);
  usedMaterial = materialPaint->Copy();
  SpriteUVProjector::Describe(*usedMaterial, maskTexture, start, {spriteFullColored});
  UpdateMaterial(0);
}

void Background::SetupPaint(const MaterialPtr& materialPaint, const TexturePtr& maskTexture,
                            const SpriteRenderer& target) {
  SpriteUVProjector::Project(*spriteRenderer, materialPaint, maskTexture, target,
                             UnrevealedLook(*usedMaterial, spriteNone), {spriteFullColored});
}

void Background::SetupPaintNested(const MaterialPtr& materialPaint, const TexturePtr& maskTexture,
                                  const SpriteRenderer& target) {
  // A flat colour with alpha 0 skips the paint; alpha 0.5, or no flat colour, goes ahead.
  const std::optional<Color> flatColor = UnrevealedLook(*usedMaterial, spriteNone).flatColor;
  if (!flatColor || flatColor->a != 0) SetupPaint(materialPaint, maskTexture, target);
}

void Background::ResetPaintToDefault() {
  SpriteUVProjector::Withdraw(*spriteRenderer);
  usedMaterial = originalMaterial->Copy();
  UpdateMaterial(0);
}

}  // namespace peel
