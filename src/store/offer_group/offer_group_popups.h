#pragma once

namespace peel {

class Node;

/// The offer group's popups and what opens them, kept for the whole run under `root`.
void AddOfferGroupPopups(Node& root);

}  // namespace peel
