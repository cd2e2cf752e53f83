#pragma once

namespace peel {

class Node;

/// Adds a level's end-of-level screens.
void AddResultsToLevel(Node& root);

}  // namespace peel
