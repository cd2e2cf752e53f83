#include "core/theme/art.h"

#include <string>

#include "engine/assets/assets.h"

namespace peel::ui {

SpritePtr ArtSprite(std::string_view name) {
  return Assets::Get().LoadSprite("ui/" + std::string(name));
}

SpritePtr IconSprite(std::string_view name) {
  return Assets::Get().LoadSprite("icons/" + std::string(name));
}

}  // namespace peel::ui
