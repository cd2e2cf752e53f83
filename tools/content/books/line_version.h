#pragma once

#include "content/art/surface.h"

namespace peel::content {

/// The pale pencil drawing of a coloured picture: a line wherever two colours meet, over a faint
/// wash that keeps dark things darker. Soft gradients leave no line.
Surface LineVersion(const Surface& colored);

}  // namespace peel::content
