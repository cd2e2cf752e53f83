#pragma once

namespace peel {

class Node;
struct MenuView;

/// Adds the controllers of the no-ads products and their offers to "Main".
void AddNoAdsToMain(Node& root);
/// Puts the no-ads button among the menu's floating buttons.
void AddNoAdsTimerToMenu(const MenuView& view);

}  // namespace peel
