#pragma once

#include "core/kit/element.h"

namespace peel::ui {

/// The game's name under a book that spills stickers.
Element Logo();

}  // namespace peel::ui
