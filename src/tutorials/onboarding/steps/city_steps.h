#pragma once

#include "tutorials/onboarding/steps/menu_on_boarding.h"

namespace peel {

class InteractableOverlayUI;
class StickerBuilding;
class UpgradeStickerUIBuilding;

/// Leads the player to the city, through the first building upgrade and two messages, and back
/// onto the play button.
class OnBoardingMeta : public MenuOnBoarding {
 public:
  static constexpr std::string_view PrefsID = "onboarding-meta";
  /// Written when the step finds itself done already; nothing reads it.
  static constexpr std::string_view PrefsIsSkippingOnBoardingMeta = "is_skipping_onboarding_meta";
  static constexpr std::string_view PrefsTrackCloseFullyUpgradeBuilding =
      "onboarding_meta_close_fully_upgrade_building";
  static constexpr std::string_view PrefsTrackCloseLetsEarnMoreMoney =
      "onboarding_meta_close_lets_earn_more_money";
  static constexpr std::string_view PrefsTrackEnterHomeTab = "onboarding_meta_enter_home_tab";

  OnBoardingMeta(Ref<IconHandUI> hand, Ref<InteractableOverlayUI> fullyUpgradeBuildingOverlay,
                 Ref<InteractableOverlayUI> letsEarnMoneyOverlay)
      : MenuOnBoarding(PrefsID, hand),
        fullyUpgradeBuildingOverlay(fullyUpgradeBuildingOverlay),
        letsEarnMoneyOverlay(letsEarnMoneyOverlay) {}

  static bool IsCompleted();
  /// The button under `building`, which the city page made.
  static Ref<UpgradeStickerUIBuilding> UpgradeButtonOf(const StickerBuilding& building);

  bool IsTimeToOnBoard() const override;
  bool IsSkipOnBoarding() const override;
  void Play() override;

 private:
  Routine PlayRoutine();

  Ref<InteractableOverlayUI> fullyUpgradeBuildingOverlay, letsEarnMoneyOverlay;
  /// What the city page answered about its greeting: -1 nothing yet, 0 none, 1 it shows.
  int arg = -1;
};

/// Inside the first book: once the money first pays for the first building, pauses the level,
/// says so and points at the city button. It runs on its own, outside the menu's chain.
class InGameOnBoardingMeta : public OnBoarding {
 public:
  static constexpr std::string_view PrefsID = "ingame_onboarding_meta";
  static constexpr std::string_view PrefsTrackCloseUseMoney =
      "ingame_onboarding_meta_close_earned_money";
  static constexpr std::string_view PrefsTrackTapButtonCityNotification =
      "ingame_onboarding_meta_tap_button_city_notification";

  InGameOnBoardingMeta(Ref<IconHandUI> iconHandUI, Ref<InteractableOverlayUI> useMoneyOverlayUI)
      : OnBoarding(PrefsID), iconHandUI(iconHandUI), useMoneyOverlayUI(useMoneyOverlayUI) {}

  static bool IsCompleted();

  bool IsTimeToOnBoard() const override;
  /// While it watches the money and while its script shows; apart from the chain's flag.
  bool IsWatching() const { return isWatching; }

 private:
  void OnStart() override;
  Routine WatchRoutine();
  void OnMoneyUpdated();
  void OnOverlayHidden();

  Ref<IconHandUI> iconHandUI;
  Ref<InteractableOverlayUI> useMoneyOverlayUI;
  bool isWatching = false;
};

}  // namespace peel
