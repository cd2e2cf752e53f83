#pragma once

#include "core/framework/scene_singleton.h"

namespace peel {

/// The airship that drifts over a level with a rewarded offer.
// Not yet built: the blimp. No scene has one.
class BlimpController : public SceneSingleton<BlimpController> {
 public:
  void Pause() {}
  void Resume() {}
  void ForceHide() {}
  void SetClickable(bool /*isClickable*/) {}
};

}  // namespace peel
