#include "events/advent/tree/advent_tree_scene.h"

#include "events/advent/tree/game_controller_tree.h"
#include "puzzle/level_scene.h"

namespace peel {

void AddAdventTreeTo(Node& root) {
  AddLevelTo<GameControllerTree>(root, GameControllerTree::View{});
}

}  // namespace peel
