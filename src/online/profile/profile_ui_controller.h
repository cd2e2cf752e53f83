#pragma once

#include "core/framework/scene_singleton.h"

namespace peel {

/// The popup in which the player chooses a name, an avatar and a frame.
// Not yet built: all of it. No scene has one, so the settings hide their profile button.
class ProfileUIController : public SceneSingleton<ProfileUIController> {
 public:
  void Show() {}
};

}  // namespace peel
