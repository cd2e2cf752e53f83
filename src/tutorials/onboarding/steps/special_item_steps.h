#pragma once

#include "tutorials/onboarding/on_boarding.h"

namespace peel {

// Not yet built: the scripts of these three. Until then none is ever due, and each passes the turn
// on when it is played.

/// Leads to a city whose cards are complete, to put its souvenir together.
class OnBoardingAssembleCards : public OnBoarding {
 public:
  static constexpr std::string_view PrefsID = "onboarding-assemble-card";

  OnBoardingAssembleCards() : OnBoarding(PrefsID) {}

  bool IsTimeToOnBoard() const override { return false; }
  void Play() override { Complete(); }
};

/// Has the player wear the first souvenir.
class OnBoardingEquipSouvenir : public OnBoarding {
 public:
  static constexpr std::string_view PrefsID = "onboarding-equip-souvenir";

  OnBoardingEquipSouvenir() : OnBoarding(PrefsID) {}

  bool IsTimeToOnBoard() const override { return false; }
  void Play() override { Complete(); }
};

/// Has the player upgrade a souvenir.
class OnBoardingUpgradeSouvenir : public OnBoarding {
 public:
  static constexpr std::string_view PrefsID = "onboarding-upgrade-souvenir";

  OnBoardingUpgradeSouvenir() : OnBoarding(PrefsID) {}

  bool IsTimeToOnBoard() const override { return false; }
  void Play() override { Complete(); }
};

}  // namespace peel
