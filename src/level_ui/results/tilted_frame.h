#pragma once

#include "core/kit/element.h"

namespace peel {

/// A ui::PictureFrame with a caption, pinned up a little askew. Its parts are that widget's.
ui::Element TiltedFrame(Vec2 pictureSize);

}  // namespace peel
