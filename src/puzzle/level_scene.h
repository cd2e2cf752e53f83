#pragma once

#include "puzzle/game_controller.h"

namespace peel {

/// Gives a level scene its camera, the board's helpers and an empty stage, which it answers.
Stage& AddLevelSurroundings(Node& root);

/// The same, with the level's controller: an event's, the tree's or the ordinary one.
template <std::derived_from<GameController> Controller = GameController, class... Args>
Controller& AddLevelTo(Node& root, Args&&... args) {
  Stage& stage = AddLevelSurroundings(root);
  return root.AddChild("GameController").Add<Controller>(stage, std::forward<Args>(args)...);
}

}  // namespace peel
