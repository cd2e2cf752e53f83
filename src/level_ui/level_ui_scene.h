#pragma once

namespace peel {

class Node;

/// Adds what every level has over its page: the camera's touch surface, the heads-up display, the
/// tap instruction, the marks and the in-board fly-ins. The scene must have its camera controller.
void AddHudToLevel(Node& root);

}  // namespace peel
