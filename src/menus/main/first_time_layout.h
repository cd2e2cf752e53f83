#pragma once

#include "core/enums.h"

namespace peel {

struct MenuView;

/// Rearranges the menu, which is built in the original look, into one of the two looks of the
/// linear first-time flow. The chain must have been built.
void ApplyFirstTimeLayout(const MenuView& view, BookUILooks look);

}  // namespace peel
