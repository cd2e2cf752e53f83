#pragma once

namespace peel {

class Node;
struct MenuView;

/// The City tab's overlay and the city's popups. The city controller must be in `root` already.
void AddCityScreensToMenu(Node& root, const MenuView& menu);

}  // namespace peel
