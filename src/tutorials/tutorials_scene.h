#pragma once

namespace peel {

class Node;

/// Adds the lessons of an ordinary level, and the gift of hints for a player who is stuck.
void AddTutorialsToLevel(Node& root);

}  // namespace peel
