#pragma once

#include "tutorials/onboarding/on_boarding.h"

namespace peel {

/// The first time the menu opens past the first book, holds every touch while the home page
/// moves on to the next book, then is done. It shows nothing of its own.
class OnBoardingLinearLevelProgression : public OnBoarding {
 public:
  static constexpr std::string_view PrefsID = "onboarding-linear-level-progression";

  OnBoardingLinearLevelProgression() : OnBoarding(PrefsID) {}

  bool IsTimeToOnBoard() const override;
  bool IsSkipOnBoarding() const override;
  void Play() override;

 private:
  void OnDestroy() override { EnableInput(); }

  Routine PlayRoutine();
  Routine WaitForAnimationRoutine();
  void EnableInput();

  /// Leaving the menu halfway must not leave the game without input.
  bool hasDisabledInput = false;
};

}  // namespace peel
