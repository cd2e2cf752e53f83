#pragma once

namespace peel {

class Node;

/// With `developerTools`, Backspace gives stars.
void AddFreePrizeToMain(Node& root, bool developerTools);
/// For the menu and for a level. Only a level has use for double stars.
void AddFreePrizePopups(Node& root, bool showStarMultiplierButton);

}  // namespace peel
