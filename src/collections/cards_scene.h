#pragma once

namespace peel {

class Node;

/// The player's cards and souvenirs. It comes after the online features.
void AddCardsToMain(Node& root);
/// The popup in which packs are opened, for the menu and for a level.
void AddPackPopup(Node& root);
/// The two popups about the next collection, for a level.
void AddCollectionUnlockPopups(Node& root);

}  // namespace peel
