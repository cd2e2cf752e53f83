#include <fmt/core.h>

#include "journeys/journey.h"

namespace peel {
namespace {

/// The default road's first menu, followed by the hand alone.
class MenuOnBoardingJourney : public Journey {
 protected:
  MenuOnBoardingJourney() { playsOnBoarding = true; }

  /// A new phone that has won the first book, relaunched into the menu.
  void WinTheFirstBook() {
    Launch();
    Do({"ready", "place all", "await buttonResult", "step 3"});
    Launch();
    Do({"ready", "step 3"});
  }
  void Follow(std::string_view target) { Do({fmt::format("tap {}", target), "step 1.5"}); }
  /// Only the target of the hand takes a tap.
  bool IsTheOnlyTappable(std::string_view target) {
    int tappable = 0;
    bool found = false;
    for (const JsonReader& widget : Do("ui")["widgets"].Items()) {
      if (!widget["tappable"].Bool()) continue;
      ++tappable;
      found = found || widget["path"].Text().ends_with(target);
    }
    return found && tappable == 1;
  }

  void TheCardsStep() {
    EXPECT_TRUE(IsTheOnlyTappable("gachaCardCollectionTabIndicator"));
    Follow("gachaCardCollectionTabIndicator");
    Follow("WelcomeToCollectionOverlayUI/buttonOverlay");
    EXPECT_TRUE(IsTheOnlyTappable("gachaCityUI_1"));
    Follow("gachaCityUI_1");
    Follow("buttonContinue");
    Do({"tap GachaCityCardsPopup/buttonClose", "step 2"});
  }
  void TheFreePackBought() {
    Follow("LetsGetCardsOverlayUI/buttonOverlay");
    Do({"tap shopPageTabIndicator", "step 2"});
    const std::optional<JsonReader> card = FindWidget("epicGachaCardPack/buttonPurchase");
    ASSERT_TRUE(card);
    EXPECT_EQ((*card)["text"].Text(), "FREE");
    Follow("epicGachaCardPack/buttonPurchase");
    EXPECT_FALSE(FindWidget("GachaPackConfirmationPopup/safeArea/window/buttonClose"))
        << "it must be bought";
    Follow("GachaPackConfirmationPopup/buttonPurchase");
  }
  /// Slashed across at `y`, the middle of the screen.
  void ThePackOpened(int y = 480) {
    for (int slash = 0; slash < 4; ++slash) {
      Do({fmt::format("press 120 {}", y), fmt::format("move 270 {}", y),
          fmt::format("move 420 {}", y), "release", "step 1"});
    }
    while (FindWidget("rectRewardHighlightPanel")) Do({"tap rectRewardHighlightPanel", "step 0.7"});
    Do({"step 2", "tap GachaRewardPopup/buttonCollect", "step 3"});
  }
  bool CanTap(std::string_view target) {
    const std::optional<JsonReader> widget = FindWidget(target);
    return widget && (*widget)["tappable"].Bool();
  }
  int Keys() { return std::stoi(Get("currency_key").value_or("0")); }
};

TEST_F(MenuOnBoardingJourney, TheHandLeadsFromTheCardsThroughTheFreePackToAnEquippedSouvenir) {
  WinTheFirstBook();
  const int keys = Keys();
  TheCardsStep();
  TheFreePackBought();
  ThePackOpened();
  EXPECT_GE(Keys(), keys) << "the pack is free";

  Follow("gachaCardCollectionTabIndicator");
  Follow("HaveCompleteCardSetOverlayUI/buttonOverlay");
  EXPECT_TRUE(IsTheOnlyTappable("gachaCityUI_1"));
  Do({"tap gachaCityUI_1", "step 2", "tap buttonAssemble", "step 8"});
  Follow("GachaConvertSpecialItemPopup/buttonCollect");
  Do("step 1");
  EXPECT_TRUE(IsTheOnlyTappable("buttonIconPlus"));
  Follow("buttonIconPlus");
  Do({"tap specialItem_0", "step 1"});
  Follow("GachaEquipSpecialItemPopup/buttonEquip");
  for (const char* step : {"onboarding-gacha-card-collection", "onboarding-get-epic-pack",
                           "onboarding-assemble-card", "onboarding-equip-souvenir"}) {
    EXPECT_EQ(Get(step), "True") << step;
  }

  // Nothing of it comes back, and the large pack costs what it did.
  Do("pause");
  Launch();
  Do({"ready", "step 4"});
  EXPECT_FALSE(FindWidget("canvasGroupOverlay"));
  Do({"tap shopPageTabIndicator", "step 2", "tap epicGachaCardPack/buttonPurchase", "step 1.5"});
  const std::optional<JsonReader> price =
      FindWidget("GachaPackConfirmationPopup/safeArea/window/column/buttonPurchase");
  ASSERT_TRUE(price);
  EXPECT_EQ((*price)["text"].Text(), "50");
}

// On a tall phone the centred words fell under the complete city, which stands above the dimmer.
TEST_F(MenuOnBoardingJourney, TheAssembleMessagesKeepClearOfTheCityTheyPointAt) {
  Launch({"--size", "540x1200"});
  Do({"ready", "place all", "await buttonResult", "step 3"});
  Launch({"--size", "540x1200"});
  Do({"ready", "step 3"});
  TheCardsStep();
  TheFreePackBought();
  ThePackOpened(600);
  // One message shows at a time.
  Follow("gachaCardCollectionTabIndicator");
  ASSERT_TRUE(FindWidget("HaveCompleteCardSetOverlayUI/canvasGroup/buttonOverlay"));
  EXPECT_FALSE(Overlap("goBubble/textMessage", "gachaCityUI_1"));
  Follow("HaveCompleteCardSetOverlayUI/buttonOverlay");
  EXPECT_FALSE(Overlap("goBubble/textMessage", "gachaCityUI_1"));
}

TEST_F(MenuOnBoardingJourney, LeavingTheCardsAsTheAssembleMessageComesUpLeavesTheMenuFree) {
  WinTheFirstBook();
  TheCardsStep();
  TheFreePackBought();
  ThePackOpened();
  Follow("gachaCardCollectionTabIndicator");
  // The next message takes no touch while it comes up: this one reaches the banner behind it.
  Do({"tap HaveCompleteCardSetOverlayUI/buttonOverlay", "step 0.2",
      "tap bannerSpecialItem/buttonGetPack", "step 1.5"});
  EXPECT_FALSE(FindWidget("LetsAssembleOverlayUI/buttonOverlay")) << "no dimmer over the shop";
  EXPECT_TRUE(CanTap("gachaCardCollectionTabIndicator"));
  EXPECT_NE(Get("onboarding-assemble-card"), "True");
}

TEST_F(MenuOnBoardingJourney, AKillRightAfterTheFreePackGivesNoSecondOne) {
  WinTheFirstBook();
  TheCardsStep();
  TheFreePackBought();
  Launch();
  Do({"ready", "step 4"});
  EXPECT_EQ(Get("onboarding-get-epic-pack"), "True");
  EXPECT_FALSE(FindWidget("LetsGetCardsOverlayUI/buttonOverlay"));
}

TEST_F(MenuOnBoardingJourney, OnTheCityRoadTheFirstBooksMoneyLeadsToTheCityAndItsFirstUpgrade) {
  Launch({"--config", Preset("city")});
  Do({"ready", "step 1.5", "set currency_money 590", "place 1", "step 4"});
  EXPECT_EQ(Do("level")["placed"].Int(), 1);
  Follow("UseMoneyOverlayUI/buttonOverlay");
  EXPECT_TRUE(IsTheOnlyTappable("buttonCityNotification"));
  EXPECT_EQ(Do({"tap buttonCityNotification", "step 1", "ready"})["scene"].Text(), "Menu");
  Do("step 8");  // The city greets first.
  // The city's counters stand above the dimmer with the building's button.
  EXPECT_TRUE(CanTap("empireButton/column/upgradeStickerUIBuilding"));
  EXPECT_FALSE(CanTap("homePageTabIndicator"));
  Follow("empireButton/column/upgradeStickerUIBuilding");
  EXPECT_EQ(Get("onboarding-meta"), "True");
  Follow("FullyUpgradeBuildingOverlayUI/buttonOverlay");
  Follow("LetsEarnMoneyOverlayUI/buttonOverlay");
  EXPECT_TRUE(IsTheOnlyTappable("homePageTabIndicator"));
  Do({"tap homePageTabIndicator", "step 3"});
  EXPECT_TRUE(IsTheOnlyTappable("buttonLevelActionUI/buttonAction"));
  EXPECT_EQ(Do({"tap buttonAction", "step 1", "ready"})["scene"].Text(), "Game");
}

TEST_F(MenuOnBoardingJourney, MoneyThatSufficesOnlyWithTheWinCompletesTheLevelsStepSilently) {
  Launch({"--config", Preset("city")});
  Do({"ready", "place all", "step 3"});
  EXPECT_EQ(Get("ingame_onboarding_meta"), "True");
  EXPECT_FALSE(FindWidget("UseMoneyOverlayUI/buttonOverlay"));
}

}  // namespace
}  // namespace peel
