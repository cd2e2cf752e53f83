#pragma once

namespace peel {

class Node;
struct MenuView;

/// Adds the event books window, the events' announcements and the floating event button.
void AddEventPopupsToMenu(Node& menu, const MenuView& view);

}  // namespace peel
