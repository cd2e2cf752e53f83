#pragma once

#include "core/kit/element.h"

namespace peel::ui {

/// The game's name under a book that spills stickers. The splash draws the copies of its icons that
/// `content/ui/splash-icons.txt` lists, which lie on a page of their own: its first frame unpacks
/// that page and not the large ones that the icons share with every screen.
Element Logo(bool usesSplashIcons = false);

}  // namespace peel::ui
