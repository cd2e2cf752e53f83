#pragma once

#include "tutorials/onboarding/steps/menu_on_boarding.h"

namespace peel {

class GachaCityUI;
class InteractableOverlayUI;

/// Leads to a city whose nine cards are all held, to put its souvenir together.
class OnBoardingAssembleCards : public MenuOnBoarding {
 public:
  static constexpr std::string_view PrefsID = "onboarding-assemble-card";
  static constexpr std::string_view PrefsTrackForceTapCollectionTab =
      "onboarding_assemble_cards_force_tap_collection_tab";
  static constexpr std::string_view PrefsTrackForceTapOneCity =
      "onboarding_assemble_cards_force_tap_one_city";

  OnBoardingAssembleCards(Ref<IconHandUI> hand,
                          Ref<InteractableOverlayUI> haveCompleteCardSetOverlayUI,
                          Ref<InteractableOverlayUI> letsAssembleOverlayUI)
      : MenuOnBoarding(PrefsID, hand),
        haveCompleteCardSetOverlayUI(haveCompleteCardSetOverlayUI),
        letsAssembleOverlayUI(letsAssembleOverlayUI) {}

  bool IsTimeToOnBoard() const override;
  void Play() override;

 private:
  Routine PlayRoutine();

  Ref<InteractableOverlayUI> haveCompleteCardSetOverlayUI, letsAssembleOverlayUI;
  Ref<GachaCityUI> gachaCity;
};

/// Has the player wear the first souvenir, through the banner of the card page.
class OnBoardingEquipSouvenir : public MenuOnBoarding {
 public:
  static constexpr std::string_view PrefsID = "onboarding-equip-souvenir";
  static constexpr std::string_view PrefsTrackForceOpenPopupSouvenir =
      "onboarding_equip_souvenir_force_open_popup_souvenir";
  static constexpr std::string_view PrefsTrackForceEquipSouvenir =
      "onboarding_equip_souvenir_force_equip_souvenir";

  OnBoardingEquipSouvenir(Ref<IconHandUI> hand, Ref<InteractableOverlayUI> letsEquipOverlayUI)
      : MenuOnBoarding(PrefsID, hand), letsEquipOverlayUI(letsEquipOverlayUI) {}

  bool IsTimeToOnBoard() const override;
  /// One collect reaches it through the menu, the upgrade step and the chain: a start while its
  /// script runs is ignored.
  void Play() override;
  /// Goes on with whatever step is due, wherever it stands in the chain.
  void Complete() override;

 private:
  Routine PlayRoutine();

  Ref<InteractableOverlayUI> letsEquipOverlayUI;
};

/// Has the player raise a souvenir a level in its city's cards, then tells where the money for the
/// next one comes from.
class OnBoardingUpgradeSouvenir : public MenuOnBoarding {
 public:
  static constexpr std::string_view PrefsID = "onboarding-upgrade-souvenir";
  static constexpr std::string_view PrefsTrackForceTapLetsGoUpgradeSouvenir =
      "onboarding_upgrade_souvenir_force_tap_lets_upgrade_souvenir";
  static constexpr std::string_view PrefsTrackForceTapCollectionTab =
      "onboarding_upgrade_souvenir_force_tap_collection_tab";
  static constexpr std::string_view PrefsTrackForceTapAnywhereInUpgradeSouvenirRequirement =
      "onboarding_upgrade_souvenir_force_tap_anywhere_in_upgrade_souvenir_requirement";
  static constexpr std::string_view PrefsTrackForceTapCity =
      "onboarding_upgrade_souvenir_force_tap_city";
  static constexpr std::string_view PrefsTrackForceTapUpgradeSouvenirButton =
      "onboarding_upgrade_souvenir_force_tap_upgrade_souvenir_button";
  static constexpr std::string_view PrefsTrackForceTapButtonNextInUpgradedSouvenirPopup =
      "onboarding_upgrade_souvenir_force_tap_button_next_in_upgraded_souvenir_popup";
  static constexpr std::string_view PrefsTrackForceTapButtonContinueInGetMoreMoneyPopup =
      "onboarding_upgrade_souvenir_force_tap_button_continue_in_get_more_money_popup";

  OnBoardingUpgradeSouvenir(Ref<IconHandUI> hand,
                            Ref<InteractableOverlayUI> letsUpgradeSouvenirOverlayUI,
                            Ref<InteractableOverlayUI> howToUpgradeSouvenirOverlayUI)
      : MenuOnBoarding(PrefsID, hand),
        letsUpgradeSouvenirOverlayUI(letsUpgradeSouvenirOverlayUI),
        howToUpgradeSouvenirOverlayUI(howToUpgradeSouvenirOverlayUI) {}

  /// The city whose souvenir can be raised: the first one's when it can, else the first such.
  static int64_t UpgradableCityLevel();

  bool IsTimeToOnBoard() const override;
  void Play() override;
  void Complete() override;

 private:
  void OnStart() override;
  Routine PlayRoutine();

  Ref<InteractableOverlayUI> letsUpgradeSouvenirOverlayUI, howToUpgradeSouvenirOverlayUI;
  Ref<GachaCityUI> upgradableCityUI;
  bool isFromMenu = false;
};

/// After a step of the two above that does not simply hand on: the first step due, if any.
void ContinueAvailableOnBoarding();

}  // namespace peel
