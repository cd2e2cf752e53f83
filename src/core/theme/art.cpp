#include "core/theme/art.h"

#include <string>

#include "engine/assets/assets.h"

namespace peel::ui {
namespace {

/// Rows ask for their pictures as they scroll in, so the path is written in room that is kept.
SpritePtr LoadFrom(std::string_view folder, std::string_view name) {
  thread_local std::string path;
  path.assign(folder).append(name);
  return Assets::Get().LoadSprite(path);
}

}  // namespace

SpritePtr ArtSprite(std::string_view name) { return LoadFrom("ui/", name); }

SpritePtr IconSprite(std::string_view name) { return LoadFrom("icons/", name); }

}  // namespace peel::ui
