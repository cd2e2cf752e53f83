#pragma once

namespace peel {

class Node;
struct MenuView;

/// Adds what must be there before any menu is, and puts the menu's memory back to that of a launch.
void AddMenusToMain(Node& root);

/// Adds the menu's frame and its controller, which must wake before the rest of the scene. The
/// pages are empty: each feature fills its own through the view.
const MenuView& AddMainMenu(Node& root);

}  // namespace peel
