#pragma once

namespace peel {

class Node;

/// Adds the chain of onboarding steps that the menu plays in the first-time mode.
void AddOnBoardingToMenu(Node& root);
/// Adds the step that, inside the first book, points the way to the city.
void AddOnBoardingToLevel(Node& root);

}  // namespace peel
