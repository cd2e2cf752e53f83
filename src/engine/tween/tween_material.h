#pragma once

#include "engine/render/material.h"
#include "engine/tween/tween.h"

// Tweens of a material's values. A material is not a scene object, so each tween belongs to an
// `owner`, and keeps the material alive until it ends.

namespace peel {

Tween TweenMaterialFloat(Ref<Object> owner, MaterialPtr material, MaterialProperty name,
                         float value, float seconds);
Tween TweenMaterialColor(Ref<Object> owner, MaterialPtr material, MaterialProperty name,
                         Color color, float seconds);

}  // namespace peel
