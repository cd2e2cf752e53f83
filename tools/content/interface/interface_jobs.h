#pragma once

#include "content/art/art_library.h"
#include "content/bake/oven.h"

namespace peel::content {

/// Bakes the interface art below `content/ui`:
///  - `ui/shop/tag.svg` becomes the sprite "ui/shop/tag", one pixel to a unit of its viewBox. A
///    `data-slice` on the root ("all" or "left top right bottom") is its nine-slice border.
///  - each name in a list `ui/icons/*.txt`, of the art set or of a prop, becomes "icons/<name>";
///    those of `ui/splash-icons.txt` are also copied to "splash/<name>".
void AddInterfaceJobs(Oven& oven, const Path& contentFolder, const ArtLibrary& art);

}  // namespace peel::content
