#pragma once

#include "core/theme/art.h"

namespace peel {

/// What keys look like in the linear first-time flow. The one picture serves every size.
inline SpritePtr GemIcon() { return ui::IconSprite("gem-stone"); }

}  // namespace peel
