#pragma once

#include "tutorials/onboarding/steps/menu_on_boarding.h"

namespace peel {

class GachaCityUI;
class InteractableOverlayUI;

/// Has the player finish the first building with the money of the first books, which pays a card
/// pack.
class OnBoardingGacha : public MenuOnBoarding {
 public:
  static constexpr std::string_view PrefsID = "onboarding-gacha";
  static constexpr std::string_view PrefsTrackCloseWeHaveMoreMoney =
      "onboarding_gacha_close_we_have_more_money";
  static constexpr std::string_view PrefsTrackEnterMetaTab = "onboarding_gacha_enter_meta_tab";
  static constexpr std::string_view PrefsTrackReceiveGachaPack =
      "onboarding_gacha_receive_gacha_pack";

  OnBoardingGacha(Ref<IconHandUI> hand, Ref<InteractableOverlayUI> weHaveMoneyOverlayUI)
      : MenuOnBoarding(PrefsID, hand), weHaveMoneyOverlayUI(weHaveMoneyOverlayUI) {}

  bool IsTimeToOnBoard() const override;
  bool IsSkipOnBoarding() const override;
  void Play() override;

 private:
  Routine PlayRoutine();
  Routine UpgradeRoutine();

  Ref<InteractableOverlayUI> weHaveMoneyOverlayUI;
  /// What the city page answered about its greeting: -1 nothing yet, 0 none, 1 it shows.
  int arg = -1;
};

/// Opens the card page and the first city's cards.
class OnBoardingGachaCardCollection : public MenuOnBoarding {
 public:
  static constexpr std::string_view PrefsID = "onboarding-gacha-card-collection";
  static constexpr std::string_view PrefsTrackForceTapCollectionTab =
      "onboarding_gacha_card_collection_force_tap_collection_tab";
  static constexpr std::string_view PrefsTrackCloseWelcomeToCard =
      "onboarding_gacha_card_collection_close_welcome_to_card";
  static constexpr std::string_view PrefsTrackForceSelectOneCity =
      "onboarding_gacha_card_collection_force_select_one_city";

  OnBoardingGachaCardCollection(Ref<IconHandUI> hand,
                                Ref<InteractableOverlayUI> welcomeToCollectionOverlayUI)
      : MenuOnBoarding(PrefsID, hand), welcomeToCollectionOverlayUI(welcomeToCollectionOverlayUI) {}

  bool IsTimeToOnBoard() const override;
  /// It never marks itself running: the menu's popups wait only while it is due.
  void Play() override;

 private:
  Routine PlayRoutine();

  Ref<InteractableOverlayUI> welcomeToCollectionOverlayUI;
  Ref<GachaCityUI> cityUI;
};

/// Takes the player to the shop for one large pack on the house.
class OnBoardingGetEpicPack : public MenuOnBoarding {
 public:
  static constexpr std::string_view PrefsID = "onboarding-get-epic-pack";
  static constexpr std::string_view PrefsTrackEnterShopPage =
      "onboarding_get_epic_pack_enter_shop_page";

  OnBoardingGetEpicPack(Ref<IconHandUI> hand, Ref<InteractableOverlayUI> letsGetCardsOverlayUI)
      : MenuOnBoarding(PrefsID, hand), letsGetCardsOverlayUI(letsGetCardsOverlayUI) {}

  bool IsTimeToOnBoard() const override;
  void Play() override;

 private:
  /// A menu left before the purchase must not leave the pack free for the rest of the run.
  void OnDestroy() override { RestorePrice(); }

  Routine PlayRoutine();
  void HoldShop(bool isHeld);
  void RestorePrice();

  Ref<InteractableOverlayUI> letsGetCardsOverlayUI;
  bool isPriceLowered = false;
};

}  // namespace peel
