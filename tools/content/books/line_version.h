#pragma once

#include <string>
#include <string_view>

#include "content/art/surface.h"

namespace peel::content {

/// The pale pencil drawing of a coloured picture: a line wherever two colours meet, over a faint
/// wash that keeps dark things darker. Soft gradients leave no line.
Surface LineVersion(const Surface& colored);

/// The lettering of a drawing's markup alone, in ink: drawn over its line version, a caption or a
/// sign reads there as well as in colour.
std::string LetteringInInk(std::string_view markup);

}  // namespace peel::content
