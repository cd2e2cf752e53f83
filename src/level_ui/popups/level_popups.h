#pragma once

namespace peel {

class Node;

/// Adds what may interrupt a level: its announcement, its two gifts, and the popups of a loss.
void AddPopupsToLevel(Node& root);

}  // namespace peel
