#pragma once

#include <string_view>

#include "engine/assets/sprite.h"

namespace peel::ui {

/// The picture drawn in content/ui/`name`.svg. Throws when there is none.
SpritePtr ArtSprite(std::string_view name);

/// A picture from the art set. Throws unless a list in content/ui/icons/ names it.
SpritePtr IconSprite(std::string_view name);

}  // namespace peel::ui
