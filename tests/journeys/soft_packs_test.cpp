#include <fmt/core.h>

#include "journeys/journey.h"

namespace peel {
namespace {

/// Packs paid for with keys or money, from the menu's Shop page.
class SoftPacks : public Journey {
 protected:
  /// To the Shop page, from the first level or from the menu.
  void OpenShop() {
    if (Do("ready")["scene"].Text() == "Game") Do({"tap buttonHome", "step 1", "ready"});
    Do({"step 1", "tap shopPageTabIndicator", "step 1"});
  }
  /// Drags the page up until that shows.
  void ScrollTo(std::string_view widget) {
    for (int drag = 0; drag < 12 && !FindWidget(widget); ++drag) {
      Do({"press 270 800", "move 270 500", "move 270 300", "move 270 300", "release", "step 1"});
    }
  }
  /// A new game in the original look whose player starts with so many keys, which is then played
  /// on in the linear look. A jump from the first level to the menu saves.
  void StartWithKeys(int keys) {
    Launch({"--var", "linearFtue=0", "--config",
            ConfigFile(fmt::format(R"({{"app": {{"freeKeysDefault": {}}}}})", keys))});
    Do({"ready", "pause"});
    Launch();
  }
  void Buy(std::string_view card) {
    Do({fmt::format("tap {}/buyButton", card), "step 0.5",
        "tap CurrencyPackConfirmationPopup/buttonPurchase", "step 1"});
  }
  /// Taps through a pack's opening until the shop is back.
  void OpenThePack() {
    Do({"step 0.6", "press 100 380", "move 260 380", "move 420 380", "release",
        "await rectRewardHighlightPanel", "step 0.5"});
    while (FindWidget("textRewardRemaining")) Do({"tap rectRewardHighlightPanel", "step 1"});
    Do({"step 2", "tap buttonCollect", "step 1"});
  }
  size_t VideosPaid(std::string_view placement) {
    size_t count = 0;
    for (const JsonReader& entry : Journal("ads", "rewarded")) {
      count += entry["data"]["placement"].Text() == placement;
    }
    return count;
  }
  std::string Saved(std::string_view key) { return Get(key).value_or(""); }
};

TEST_F(SoftPacks, ABoughtPackKeepsBothItsPriceAndItsGoodsThroughAKill) {
  Launch();
  OpenShop();
  Do({"buy gems.small", "tap buttonBuy", "step 2", "tap \"Ok\"", "step 1"});
  ASSERT_EQ(Saved("currency_key"), "125");
  const int hints = std::stoi(Saved("powerupsHint").empty() ? "0" : Saved("powerupsHint"));
  Buy("currencyPackBooster_Hints");
  Kill();
  Launch();
  Do("ready");
  EXPECT_EQ(Saved("currency_key"), "80");
  EXPECT_EQ(Saved("powerupsHint"), std::to_string(hints + 3));
}

TEST_F(SoftPacks, OneGemShortNothingIsSpentAndTheShopShowsTheGems) {
  StartWithKeys(59);
  OpenShop();
  Do({"tap currencyPackMoney_Small/buyButton", "step 0.5"});
  ASSERT_FALSE(FindWidget("gemPack1/column/titleText"));
  Do({"tap CurrencyPackConfirmationPopup/buttonPurchase", "step 0.4"});
  EXPECT_TRUE(ShowsText("You don't have enough gems!"));
  Do("step 1");
  EXPECT_EQ(Saved("currency_key"), "59");
  EXPECT_FALSE(FindWidget("CurrencyPackConfirmationPopup/buttonPurchase"));
  EXPECT_TRUE(FindWidget("gemPack1/column/titleText"));
}

TEST_F(SoftPacks, TheSmallPackOpensForSixVideosAndThenWaitsForTheServersDay) {
  Launch();
  OpenShop();
  for (int video = 1; video <= 6; ++video) {
    Do({"tap commonGachaCardPack/buttonPurchase", "step 6"});
    OpenThePack();
  }
  EXPECT_EQ(VideosPaid("shop_gacha_common"), 6u);
  Do({"tap shopPageTabIndicator", "step 1"});
  const std::string_view countdown = "rectButtonTimeRemaining/textTimeRemaining";
  const std::optional<JsonReader> shown = FindWidget(countdown);
  ASSERT_TRUE(shown);
  Try("tap commonGachaCardPack/buttonPurchase");
  Do({"step 6", "clock device 172800", "step 2"});
  EXPECT_EQ(VideosPaid("shop_gacha_common"), 6u);
  ASSERT_TRUE(FindWidget(countdown));
  EXPECT_NE(FindWidget(countdown).value()["text"].Text(), (*shown)["text"].Text());
  Do({"clock server 86400", "step 2"});
  EXPECT_FALSE(FindWidget(countdown));
  EXPECT_EQ(FindWidget("rectButtonRV/textRVRemaining").value()["text"].Text(), "6");
}

TEST_F(SoftPacks, TheMediumPackChangesNothingForAGemLess) {
  StartWithKeys(24);
  OpenShop();
  Do({"tap rareGachaCardPack/buttonPurchase", "step 0.5",
      "tap GachaPackConfirmationPopup/buttonPurchase", "step 1"});
  EXPECT_EQ(Saved("currency_key"), "24");
  EXPECT_FALSE(FindWidget("rectRewardHighlightPanel"));
  EXPECT_FALSE(FindWidget("GachaPackConfirmationPopup/buttonPurchase"));
}

TEST_F(SoftPacks, ADoubleTapOnTheMediumPackPaysForOnePack) {
  StartWithKeys(50);
  OpenShop();
  Do({"tap rareGachaCardPack/buttonPurchase", "step 0.5",
      "tap GachaPackConfirmationPopup/buttonPurchase", "step 0.02"});
  Try("tap GachaPackConfirmationPopup/buttonPurchase");
  Do("step 2");
  EXPECT_TRUE(ShowsText("Swipe to open!"));
  // The pack may hold a few gems of its own.
  const int keys = std::stoi(Saved("currency_key"));
  EXPECT_GE(keys, 25);
  EXPECT_LT(keys, 50);
  const std::string cards = Saved("card_collection_info");
  Kill();
  Launch();
  Do("ready");
  EXPECT_EQ(Saved("currency_key"), std::to_string(keys));
  EXPECT_EQ(Saved("card_collection_info"), cards);
}

class DailyOfferJourney : public SoftPacks {
 protected:
  std::string Count() {
    ScrollTo("textPurchaseCountBadge/text");
    const std::optional<JsonReader> badge = FindWidget("textPurchaseCountBadge/text");
    return badge ? (*badge)["text"].Text() : "";
  }
  void BuyToday() {
    Buy("dailyOfferItem");
    Do({"tap okButton", "step 1"});
  }
  /// A shift of the server's clock that passes its next midnight by as long as this run has
  /// lasted, which the driver starts at noon.
  int64_t PastMidnight() {
    constexpr int64_t LaunchedAt = 1'780'315'200;
    constexpr int64_t UnixEpochInSeconds = 62'135'596'800;
    const int64_t next = std::stoll(Saved("prefs_dailyoffershop_next_timestamp"));
    return next / 10'000'000 - UnixEpochInSeconds - LaunchedAt;
  }
};

TEST_F(DailyOfferJourney, ItsLimitOutlivesARelaunchAndTheServersMidnightLiftsIt) {
  Launch();
  OpenShop();
  Do({"buy money.large", "tap buttonBuy", "step 2", "tap \"Ok\"", "step 1"});
  EXPECT_EQ(Count(), "(0/3)");
  for (int i = 0; i < 3; ++i) BuyToday();
  EXPECT_EQ(Count(), "(3/3)");
  ScrollTo("rectPurchaseLimit");
  EXPECT_TRUE(FindWidget("rectPurchaseLimit"));
  Do("pause");
  Launch();
  OpenShop();
  EXPECT_EQ(Count(), "(3/3)");
  ScrollTo("rectPurchaseLimit");
  EXPECT_TRUE(FindWidget("rectPurchaseLimit"));

  Do({fmt::format("clock server {}", PastMidnight()), "step 0.1"});
  EXPECT_EQ(Count(), "(0/3)");
  BuyToday();
  EXPECT_EQ(Count(), "(1/3)");
  // Until the next midnight, which is still to come after a purchase in the day's first minute.
  Do({"clock server 86000", "step 2"});
  EXPECT_EQ(Count(), "(1/3)");
  Do({"clock server 500", "step 0.1"});
  EXPECT_EQ(Count(), "(0/3)");
}

TEST_F(DailyOfferJourney, ItIsOnSaleThoughLiveOpsNeverComesUp) {
  Launch({"--service", "liveops=fail"});
  OpenShop();
  Do("step 20");
  EXPECT_EQ(Count(), "(0/3)");
}

}  // namespace
}  // namespace peel
