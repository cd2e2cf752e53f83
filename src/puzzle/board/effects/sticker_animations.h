#pragma once

#include <memory>
#include <string_view>

#include "engine/base/math.h"
#include "engine/tween/animator.h"

namespace peel {

enum class StickerAnimation;

inline constexpr std::string_view StickerAnimationTrigger = "Play";

/// The loop for a picture of this size, which rests until the trigger starts it; null for None.
std::shared_ptr<const AnimatorController> MakeStickerAnimation(StickerAnimation kind, Vec2 size);

}  // namespace peel
