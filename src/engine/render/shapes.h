#pragma once

#include "engine/assets/sprite.h"

namespace peel {

/// White shapes for effects to tint.
enum class Shape { SoftDot, Disc, Ring, Sparkle, Square };

/// The shape, one world unit across within a clear margin. All share one texture.
const SpritePtr& ShapeSprite(Shape shape);

}  // namespace peel
