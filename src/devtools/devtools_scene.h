#pragma once

namespace peel {

class Node;

/// Adds the developers' panel and the button that opens it to "Main", after the idle interstitial,
/// whose progress bar the panel shows and hides.
void AddDevToolsToMain(Node& root);

}  // namespace peel
