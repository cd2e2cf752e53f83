#pragma once

namespace peel {

class Node;

/// The collection event's info popup, and the photo collections' one that the menu's Collection
/// page opens.
void AddCollectionEventPopupsToMenu(Node& root);
/// The collection event's info popup.
void AddCollectionEventPopupsToLevel(Node& root);

}  // namespace peel
