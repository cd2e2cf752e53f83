#pragma once

#include <optional>

#include "engine/render/sprite_renderer.h"

namespace peel {

/// What a surface shows on one side of the paint's edge: a picture, or its shape in one colour.
struct PaintLook {
  SpritePtr picture;
  std::optional<Color> flatColor = std::nullopt;
};

/// Lets many pictures read one mask, each at its own place on the page.
namespace SpriteUVProjector {

/// Has `renderer` go from `start` to `finish` where the mask that covers `target` is painted. It
/// holds for as long as the two keep their places relative to each other.
void Project(SpriteRenderer& renderer, MaterialPtr materialPaint, const TexturePtr& mask,
             const SpriteRenderer& target, const PaintLook& start, const PaintLook& finish);

/// Returns it to the plain material.
void Withdraw(SpriteRenderer& renderer);

/// Writes the paint material's inputs for a picture that the mask covers exactly.
void Describe(PropertyBlock& block, const TexturePtr& mask, const PaintLook& start,
              const PaintLook& finish);

}  // namespace SpriteUVProjector
}  // namespace peel
