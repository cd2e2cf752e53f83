#pragma once

#include "core/framework/scene_singleton.h"

namespace peel {

/// The pause for an interstitial in the middle of a level.
// Not yet built: the ad break. No scene has one.
class AdBreakController : public SceneSingleton<AdBreakController> {
 public:
  bool IsShowing() const { return false; }
  /// These three act on the countdown to the next one.
  void Pause() {}
  void Unpause() {}
  void Reset() {}
};

}  // namespace peel
