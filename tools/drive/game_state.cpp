/*
 * Answers from the live world and controllers at each call, keeping nothing, so that the answers
 * can serve as conditions to wait on.
 */
#include "drive/game_state.h"

#include "engine/scene/world.h"
#include "shell/loading/loading_controller.h"
#include "shell/tib_controller.h"

namespace peel {

std::string CurrentScene() { return World::Get().ActiveScene().Name(); }

bool IsSceneShowing() {
  // One loaded scene alone does not count as showing, even with no cover up.
  return World::Get().SceneCount() > 1 && !LoadingController::Instance()->IsLoading();
}

bool IsGameReady() { return IsSceneShowing() && TibController::Instance()->IsInputEnabled(); }

}  // namespace peel
