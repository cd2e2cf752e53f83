#include "drive/game_state.h"

#include "engine/scene/world.h"

namespace peel {

std::string CurrentScene() { return World::Get().ActiveScene().Name(); }

bool IsGameReady() {
  // Not yet built: the loading cover and the input blocker.
  return World::Get().SceneCount() > 0;
}

}  // namespace peel
