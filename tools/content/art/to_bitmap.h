#pragma once

#include "content/art/surface.h"
#include "engine/assets/bitmap.h"

namespace peel::content {

/// The surface's pixels in the form that an AtlasBuilder takes.
Bitmap ToBitmap(const Surface& surface);

}  // namespace peel::content
