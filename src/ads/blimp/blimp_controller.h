#pragma once

#include "core/framework/scene_singleton.h"

namespace peel {

/// The airship that drifts over a level with a rewarded offer.
// Not yet built: the blimp's flight, its art, its tap and its reward (BlimpSettings holds their
// data). No scene has one.
class BlimpController : public SceneSingleton<BlimpController> {
 public:
  void Pause() {}
  void Resume() {}
  void ForceHide() {}
  /// Sends it off stage.
  void Restart() {}
  bool IsVisible() const { return false; }
  bool IsShowingBlimp() const { return false; }
  void SetIsPreventShowingBlimp(bool /*isPrevented*/) {}
  void SetClickable(bool /*isClickable*/) {}
};

}  // namespace peel
