/*
 * Feeds the paint material through a renderer's property overrides. Describe writes the two looks
 * and the mask, and Project adds where the renderer lies within the target, so that it reads its
 * own part of the shared mask.
 */
#include "puzzle/reveal/sprite_uv_projector.h"

namespace peel::SpriteUVProjector {

void Project(SpriteRenderer& renderer, MaterialPtr materialPaint, const TexturePtr& mask,
             const SpriteRenderer& target, const PaintLook& start, const PaintLook& finish) {
  renderer.SetMaterial(std::move(materialPaint));
  PropertyBlock& block = renderer.Overrides();
  Describe(block, mask, start, finish);

  const Rect own = renderer.Bounds();
  const Rect whole = target.Bounds();
  // For a target from x = -10 to 10 and a renderer from 0 to 5, the tiling is 5 / 20 = 0.25 and
  // the offset 10 / 20 = 0.5.
  block.SetVector("_Tiling", Vec4(own.Size() / whole.Size(), 0, 0));
  block.SetVector("_Offset", Vec4((own.min - whole.min) / whole.Size(), 0, 0));
}

void Withdraw(SpriteRenderer& renderer) {
  renderer.Overrides().Clear();
  renderer.SetMaterial(nullptr);
}

void Describe(PropertyBlock& block, const TexturePtr& mask, const PaintLook& start,
              const PaintLook& finish) {
  block.SetTexture("_MainTex", start.picture);
  // The flag tells the shader which input counts, since the colour is written even when there is
  // none.
  block.SetFloat("_StartUseColor", start.flatColor ? 1 : 0);
  block.SetColor("_StartColor", start.flatColor.value_or(Color::Clear()));
  block.SetTexture("_ColorTex", finish.picture);
  block.SetFloat("_FinishUseColor", finish.flatColor ? 1 : 0);
  block.SetColor("_FinishColor", finish.flatColor.value_or(Color::Clear()));
  block.SetTexture("_MaskTex", mask);
}

}  // namespace peel::SpriteUVProjector
