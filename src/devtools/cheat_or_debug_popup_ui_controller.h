#pragma once

#include <string>

#include "core/framework/scene_singleton.h"

namespace peel {

/// The hidden developer panel.
// Not yet built: the panel. No scene holds one, so nothing reaches these.
class CheatOrDebugPopupUIController : public SceneSingleton<CheatOrDebugPopupUIController> {
 public:
  void SetTextBalancyIsNoAdsPurchased(bool) {}
  void SetTextBalancyLevelCount(int) {}
  void SetTextBalancySessionCount(int) {}
  void SetTextBalancyCollectionEventBalance(int) {}
  void SetTextActiveABExperiment(const std::string&) {}
};

}  // namespace peel
