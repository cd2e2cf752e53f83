#pragma once

namespace peel {

class Node;

/// The advent tree's level, with its own tray of ornaments. The scene must also have the level's
/// heads-up display.
void AddAdventTreeTo(Node& root);

}  // namespace peel
