#pragma once

namespace peel {

class Node;
struct MenuView;

/// Adds what must be there before any menu is, and puts the menu's memory back to that of a launch.
void AddMenusToMain(Node& root);

/// Adds the menu with its lists of books. Its controller must wake before the rest of the scene.
/// Other features fill their pages through the view.
const MenuView& AddMainMenu(Node& root);

}  // namespace peel
