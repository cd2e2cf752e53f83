#pragma once

namespace peel {

class Node;

/// The weekly tournament's board and its rewards' popup, in the menu.
void AddWeeklyToMenu(Node& root);
/// The weekly result screen and the revive popup, in a level.
void AddWeeklyToLevel(Node& root);

}  // namespace peel
