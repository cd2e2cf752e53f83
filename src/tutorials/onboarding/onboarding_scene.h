#pragma once

namespace peel {

class Node;

/// Adds the chain of onboarding steps that the menu plays in the first-time mode.
void AddOnBoardingToMenu(Node& root);

}  // namespace peel
