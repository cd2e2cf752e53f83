#pragma once

#include <string>

namespace peel {

/// The newest loaded scene's name.
std::string CurrentScene();

/// Whether a scene is up, with no loading cover over it and input on.
bool IsGameReady();

}  // namespace peel
