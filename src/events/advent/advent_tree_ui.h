#pragma once

#include "engine/base/ref.h"

namespace peel {

class AdventFloatingUI;
class Node;

/// What the advent puts in the tree's scene beside the level: its button, which opens the calendar,
/// the calendar window and the calendar's reward popup. Hands the button to the tree's level, which
/// must come first.
Ref<AdventFloatingUI> AddAdventUIToTree(Node& root);

}  // namespace peel
