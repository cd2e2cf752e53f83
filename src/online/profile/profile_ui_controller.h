#pragma once

#include "core/framework/scene_singleton.h"

namespace peel {

/// The popup in which the player chooses a name, an avatar and a frame. Only the menu has one.
// Not yet built: all of it. No scene has one, so the settings hide their profile button.
class ProfileUIController : public SceneSingleton<ProfileUIController> {
 public:
  /// Opens the popup once the profile is loaded; nothing while it shows.
  void Show() {}
  void Hide() {}
  bool IsShowing() const { return false; }
};

}  // namespace peel
