#pragma once

namespace peel {

class Node;

/// The two questions asked before a pack is paid for with keys or money, for the menu and a level.
void AddPackConfirmations(Node& root);

}  // namespace peel
