#pragma once

#include <string>

namespace peel {

/// The newest loaded scene's name.
std::string CurrentScene();

/// Whether a scene is up, with no loading cover over it.
bool IsSceneShowing();
/// The same, and input is on.
bool IsGameReady();

}  // namespace peel
