#pragma once

#include "core/framework/scene_singleton.h"

namespace peel {

/// Plays the menu's onboarding steps in order.
// Not yet built: the steps. No scene holds one, and none is ever due.
class LinearFtueOnBoardingManager : public SceneSingleton<LinearFtueOnBoardingManager> {
 public:
  static bool IsAnyOnBoardingAvailable() { return false; }
  static bool IsAnyOnBoardingRunning() { return false; }
  static bool IsGachaCardCollectionOnBoardingCompleted() { return false; }
  static bool IsEquipSouvenirOnBoardingCompleted() { return false; }

  /// Plays the next step that is due.
  static void ContinueOnBoarding() {}
  static void CompleteAssembleCardsOnBoarding() {}
  /// Unless it is completed.
  static void PlayEquipSouvenirOnBoarding() {}
};

}  // namespace peel
