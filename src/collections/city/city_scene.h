#pragma once

namespace peel {

class Node;

/// The early city's data, for the whole run.
void AddCityEarlyToMain(Node& root);
/// The city that the player builds, whose book is shown below `bookParent`.
void AddCityToMenu(Node& root, Node& bookParent);

}  // namespace peel
