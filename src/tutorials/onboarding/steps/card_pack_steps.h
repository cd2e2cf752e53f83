#pragma once

#include "menus/main/menu_snapshots.h"
#include "tutorials/onboarding/on_boarding.h"

namespace peel {

// Not yet built: the scripts of these three. Until then none is ever due, and each passes the turn
// on when it is played.

/// Has the player finish the first building, which pays a card pack.
class OnBoardingGacha : public OnBoarding {
 public:
  static constexpr std::string_view PrefsID = "onboarding-gacha";

  OnBoardingGacha() : OnBoarding(PrefsID) {}

  bool IsTimeToOnBoard() const override { return false; }
  bool IsSkipOnBoarding() const override { return !MenuSnapshots::IsCityEnabledOnStart(); }
  void Play() override {
    OnBoarding::Play();
    Complete();
  }
};

/// Opens the card page and the first city's cards.
class OnBoardingGachaCardCollection : public OnBoarding {
 public:
  static constexpr std::string_view PrefsID = "onboarding-gacha-card-collection";

  OnBoardingGachaCardCollection() : OnBoarding(PrefsID) {}

  bool IsTimeToOnBoard() const override { return false; }
  void Play() override { Complete(); }
};

/// Takes the player to the shop for one large pack on the house.
class OnBoardingGetEpicPack : public OnBoarding {
 public:
  static constexpr std::string_view PrefsID = "onboarding-get-epic-pack";

  OnBoardingGetEpicPack() : OnBoarding(PrefsID) {}

  bool IsTimeToOnBoard() const override { return false; }
  void Play() override { Complete(); }
};

}  // namespace peel
