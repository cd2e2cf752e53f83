#pragma once

namespace peel {

class Node;
struct MenuView;

/// Adds what must be there before any menu is, and puts the menu's memory back to that of a launch.
void AddMenusToMain(Node& root);

/// Adds the menu's frame. Its controller must wake before the rest of the scene.
/// Each feature fills its own pages through the view.
const MenuView& AddMainMenu(Node& root);

}  // namespace peel
