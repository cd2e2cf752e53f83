#pragma once

namespace peel {

class Node;

/// Adds the controllers of the no-ads products and their offers to "Main".
void AddNoAdsToMain(Node& root);

}  // namespace peel
