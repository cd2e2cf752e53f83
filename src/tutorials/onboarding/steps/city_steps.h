#pragma once

#include "menus/main/menu_snapshots.h"
#include "tutorials/onboarding/on_boarding.h"

namespace peel {

/// Leads the player to the city and through the first building upgrade.
// Not yet built: its script. Until then it is never due and passes the turn on.
class OnBoardingMeta : public OnBoarding {
 public:
  static constexpr std::string_view PrefsID = "onboarding-meta";

  OnBoardingMeta() : OnBoarding(PrefsID) {}

  bool IsTimeToOnBoard() const override { return false; }
  bool IsSkipOnBoarding() const override { return !MenuSnapshots::IsCityEnabledOnStart(); }
  void Play() override {
    OnBoarding::Play();
    Complete();
  }
};

}  // namespace peel
