#pragma once

#include "engine/scene/node.h"

namespace peel {

struct MenuView;

/// The Cards tab of the menu, and the popups that it opens.
void AddCardAlbumToMenu(Node& root, const MenuView& view);

}  // namespace peel
