#pragma once

#include "core/framework/scene_singleton.h"
#include "core/save/secure_prefs.h"

namespace peel {

/// Plays the menu's onboarding steps in order.
// Not yet built: the steps. No scene holds one, and none is ever due.
class LinearFtueOnBoardingManager : public SceneSingleton<LinearFtueOnBoardingManager> {
 public:
  static constexpr std::string_view PrefsEquipSouvenirOnBoarding = "onboarding-equip-souvenir";

  static bool IsAnyOnBoardingAvailable() { return false; }
  static bool IsAnyOnBoardingRunning() { return false; }
  static bool IsGachaCardCollectionOnBoardingCompleted() { return false; }
  /// A step remembers its completion under its id, so a save that holds it counts already.
  static bool IsEquipSouvenirOnBoardingCompleted() {
    return SecurePrefs::GetBool(PrefsEquipSouvenirOnBoarding);
  }

  /// Plays the next step that is due.
  static void ContinueOnBoarding() {}
  static void CompleteAssembleCardsOnBoarding() {}
  /// Unless it is completed.
  static void PlayEquipSouvenirOnBoarding() {}
};

}  // namespace peel
