/*
 * Follows the hand through the whole guided start, on the default road by cards and a free pack,
 * and on the city road by money and a first upgrade. After a step the tests check that the hand's
 * target alone takes a tap, that the step is saved as done, and that nothing returns after a
 * relaunch. The default road's tests share the fixture's helpers, which must run in order; the
 * city tests set up their own level and money.
 */
#include "journeys/menu_onboarding.h"

namespace peel {
namespace {

TEST_F(MenuOnBoardingJourney, TheHandLeadsFromTheCardsThroughTheFreePackToAnEquippedSouvenir) {
  WinTheFirstBook();
  const int keys = Keys();
  TheCardsStep();
  TheFreePackBought();
  ThePackOpened();
  // The pack may add keys but must not take any, so the count is compared with the one from before
  // the purchase.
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
    // The four steps are saved under their own keys, and a finished one reads True.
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
  // The same card said FREE during the guide; now its popup asks the full price.
  EXPECT_EQ((*price)["text"].Text(), "50");
}

// On a tall phone the centred words fell under the complete city, which stands above the dimmer.
TEST_F(MenuOnBoardingJourney, TheAssembleMessagesKeepClearOfTheCityTheyPointAt) {
  // The same two launches as WinTheFirstBook, written out because that helper passes no size.
  Launch({"--size", "540x1200"});
  Do({"ready", "place all", "await buttonResult", "step 3"});
  Launch({"--size", "540x1200"});
  Do({"ready", "step 3"});
  TheCardsStep();
  TheFreePackBought();
  // The middle of a screen 1,200 high, where the default of 480 suits one of 960.
  ThePackOpened(600);
  // One message shows at a time.
  Follow("gachaCardCollectionTabIndicator");
  // Makes sure that the first message is up before its place is compared; the check is repeated
  // for the second message after the tap.
  ASSERT_TRUE(FindWidget("HaveCompleteCardSetOverlayUI/canvasGroup/buttonOverlay"));
  EXPECT_FALSE(Overlap("goBubble/textMessage", "gachaCityUI_1"));
  Follow("HaveCompleteCardSetOverlayUI/buttonOverlay");
  EXPECT_FALSE(Overlap("goBubble/textMessage", "gachaCityUI_1"));
}

TEST_F(MenuOnBoardingJourney, AKillRightAfterTheFreePackGivesNoSecondOne) {
  WinTheFirstBook();
  TheCardsStep();
  TheFreePackBought();
  // No pause comes before this launch and the pack is still unopened, so the step must have been
  // saved with the purchase itself.
  Launch();
  Do({"ready", "step 4"});
  EXPECT_EQ(Get("onboarding-get-epic-pack"), "True");
  EXPECT_FALSE(FindWidget("LetsGetCardsOverlayUI/buttonOverlay"));
}

TEST_F(MenuOnBoardingJourney, OnTheCityRoadTheFirstBooksMoneyLeadsToTheCityAndItsFirstUpgrade) {
  Launch({"--config", Preset("city")});
  // With 590 set beforehand, one placed piece is enough to bring the message up in the middle of
  // the level.
  Do({"ready", "step 1.5", "set currency_money 590", "place 1", "step 4"});
  EXPECT_EQ(Do("level")["placed"].Int(), 1);
  Follow("UseMoneyOverlayUI/buttonOverlay");
  EXPECT_TRUE(IsTheOnlyTappable("buttonCityNotification"));
  EXPECT_EQ(Do({"tap buttonCityNotification", "step 1", "ready"})["scene"].Text(), "Menu");
  Do("step 8");  // The city greets first.
  // The city's counters stand above the dimmer with the building's button.
  EXPECT_TRUE(CanTap("empireButton/column/upgradeStickerUIBuilding"));
  // The way home stays shut until the upgrade is bought and both messages after it are tapped
  // away.
  EXPECT_FALSE(CanTap("homePageTabIndicator"));
  Follow("empireButton/column/upgradeStickerUIBuilding");
  // The step is saved at the upgrade, before its two closing messages are read.
  EXPECT_EQ(Get("onboarding-meta"), "True");
  Follow("FullyUpgradeBuildingOverlayUI/buttonOverlay");
  Follow("LetsEarnMoneyOverlayUI/buttonOverlay");
  EXPECT_TRUE(IsTheOnlyTappable("homePageTabIndicator"));
  Do({"tap homePageTabIndicator", "step 3"});
  EXPECT_TRUE(IsTheOnlyTappable("buttonLevelActionUI/buttonAction"));
  EXPECT_EQ(Do({"tap buttonAction", "step 1", "ready"})["scene"].Text(), "Game");
}

// Only the message, and what the hand points at, take a tap: the counters stand above the dimmer
// to be read, and the level stays paused until the player leaves it.
TEST_F(MenuOnBoardingJourney, OnTheCityRoadTheLiftedCountersTakeNoTap) {
  Launch({"--config", Preset("city")});
  Do({"ready", "step 1.5", "set currency_money 590", "place 1", "step 4"});
  // This check compares the end of the full path, so canvasGroup must be named here, though the
  // tap below finds the same button without it.
  EXPECT_TRUE(IsTheOnlyTappable("UseMoneyOverlayUI/canvasGroup/buttonOverlay"));
  EXPECT_TRUE(Do("level")["paused"].Bool());
  Follow("UseMoneyOverlayUI/buttonOverlay");
  EXPECT_TRUE(IsTheOnlyTappable("buttonCityNotification"));
  EXPECT_TRUE(Do("level")["paused"].Bool());
  Do({"tap buttonCityNotification", "step 1", "ready", "step 8"});

  EXPECT_TRUE(IsTheOnlyTappable("empireButton/column/upgradeStickerUIBuilding"));
  Follow("empireButton/column/upgradeStickerUIBuilding");
  // The building's button stays above the first message.
  int tappable = 0;
  // Two widgets may be tapped here, so IsTheOnlyTappable would fail. The count of 2 and the two
  // CanTap checks together show that there is no third.
  for (const JsonReader& widget : Do("ui")["widgets"].Items())
    tappable += widget["tappable"].Bool();
  EXPECT_EQ(tappable, 2);
  EXPECT_TRUE(CanTap("FullyUpgradeBuildingOverlayUI/canvasGroup/buttonOverlay"));
  EXPECT_TRUE(CanTap("empireButton/column/upgradeStickerUIBuilding"));
  Follow("FullyUpgradeBuildingOverlayUI/buttonOverlay");
  EXPECT_TRUE(IsTheOnlyTappable("LetsEarnMoneyOverlayUI/canvasGroup/buttonOverlay"));
  Follow("LetsEarnMoneyOverlayUI/buttonOverlay");
  EXPECT_TRUE(IsTheOnlyTappable("homePageTabIndicator"));
}

TEST_F(MenuOnBoardingJourney, MoneyThatSufficesOnlyWithTheWinCompletesTheLevelsStepSilently) {
  Launch({"--config", Preset("city")});
  // No money is set here and the level is won in one go, so the step is marked done without its
  // message.
  Do({"ready", "place all", "step 3"});
  EXPECT_EQ(Get("ingame_onboarding_meta"), "True");
  EXPECT_FALSE(FindWidget("UseMoneyOverlayUI/buttonOverlay"));
}

}  // namespace
}  // namespace peel
