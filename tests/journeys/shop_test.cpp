/*
 * Opens the shop by its various buttons and tabs, buys from its cards, and checks what shows, what
 * is paid and what the level does meanwhile. Most checks rest on the driver's list of widgets: one
 * helper compares a section's rectangle with the scrolling window's, another reads the price off a
 * card. Purchases take two taps, one on the card and one on the store's own dialog, with the
 * answer following in stepped time. Two tests also leave screenshots in the build folder to be
 * looked at by eye.
 */
#include <algorithm>
#include <filesystem>

#include <fmt/core.h>

#include "journeys/journey.h"

namespace peel {
namespace {

class ShopJourney : public Journey {
 protected:
  void LeaveFirstLevel() {
    // Taps the level's home button, so the game has to be in a level when this is called.
    Do({"ready", "tap buttonHome", "step 1", "ready", "step 1"});
    TakeTodaysLoginGift();
  }

  /// On the premium road the login calendar opens over the menu: takes today's gift as it is.
  void TakeTodaysLoginGift() {
    Do("step 1");
    // The calendar doesn't open on every road or launch; without it this only steps a second, so
    // it can be called at any menu.
    if (FindWidget("buttonClaim_Green")) {
      Do({"tap buttonClaim_Green", "step 1", "tap buttonDecline", "step 1"});
    }
  }

  /// Whether some of that part of the shop shows inside its scrolling window: `part` is a piece
  /// of the path of any widget that shows, such as "sectionKeyPacks/".
  bool InView(std::string_view part) {
    const std::vector<JsonReader> widgets = Do("ui")["widgets"].Items();
    const auto window = std::ranges::find_if(widgets, [](const JsonReader& widget) {
      return widget["path"].Text().ends_with("/scrollRectShop");
    });
    // No scrolling window means the shop is closed. That makes InView("/") a test for an open
    // shop, since the window's own path holds a slash.
    if (window == widgets.end()) return false;
    // A rect lists left, top, width and height, so the bottom is item 1 plus item 3.
    const auto top = [](const JsonReader& widget) { return widget["rect"].Items()[1].Float(); };
    const auto bottom = [&top](const JsonReader& widget) {
      return top(widget) + widget["rect"].Items()[3].Float();
    };
    // Only the vertical overlap counts, and touching edges are no overlap: with a window from 100
    // to 500, a card from 500 to 600 is out of view, while one from 490 to 590 is in view.
    return std::ranges::any_of(widgets, [&](const JsonReader& widget) {
      return widget["path"].Text().find(part) != std::string::npos &&
             top(widget) < bottom(*window) && bottom(widget) > top(*window);
    });
  }

  std::string PriceOn(std::string_view card) {
    // Throws when the card's button isn't found, so the card has to be on screen before its price
    // is asked for.
    return FindWidget(fmt::format("{}/column/stack/buttonBuy", card)).value()["text"].Text();
  }
  /// Where the screenshots of the shop are left for a look.
  static std::string BuildPathOf(const std::string& name) {
    // Does nothing when the folder is there already, so each shot can call it.
    std::filesystem::create_directories(BuildPath("shop"));
    return BuildPath("shop/" + name);
  }
  std::string CompassTime() { return FindWidget("textTimer").value()["text"].Text(); }
};

TEST_F(ShopJourney, EachWayInOpensTheShopAtItsSection) {
  Launch({"--var", "linearFtue=0", "--var", "metaIntroMode=0"});
  // A sticker placed as the compass's lesson asks lets the level go on.
  Do({"ready", "open main 3", "ready", "place", "step 1"});
  Do({"tap buttonShop", "step 1"});
  EXPECT_TRUE(InView("sectionNoAds/")) << "the shop button opens it at the top";
  EXPECT_FALSE(InView("/keyPack1/"));
  Do({"tap ShopCanvas/buttonClose", "step 1"});
  EXPECT_FALSE(InView("/"));

  Do({"tap keyButton", "step 1"});
  EXPECT_TRUE(InView("sectionKeyPacks/cards/row/keyPack1/"));
  Do({"tap ShopCanvas/buttonClose", "step 1", "tap moneyButton", "step 1"});
  EXPECT_TRUE(InView("sectionMoneyPacks/cards/moneyPacks/row/moneyPack1/"));
  Do({"tap ShopCanvas/buttonClose", "step 1"});

  Do({"tap buttonHome", "step 1", "ready", "step 1"});
  Do({"tap keyButton", "step 1"});
  EXPECT_TRUE(
      InView("pageShop/page/scrollRectShop/contentShop/sectionKeyPacks/cards/row/keyPack1/"));
  // Going back to the home tab first makes the next tap open the shop anew, not merely scroll a
  // page that is already up.
  Do({"tap homePageTabIndicator", "step 1", "tap moneyButton", "step 1"});
  EXPECT_TRUE(InView("sectionMoneyPacks/cards/moneyPacks/row/moneyPack1/"));
  Do({"tap homePageTabIndicator", "step 1", "tap shopPageTabIndicator", "step 1"});
  EXPECT_TRUE(InView("pageShop/page/scrollRectShop/contentShop/")) << "the Shop tab shows it";
}

TEST_F(ShopJourney, ThePremiumPageSendsAPlayerShortOfMoneyToTheCoins) {
  Launch({"--config", Preset("premium"), "--var", "premiumRVCashEnabled=1"});
  LeaveFirstLevel();
  Do({"tap premiumPageTabIndicator", "step 2", "tap book_premium_3/buttonSelect", "step 1"});
  ASSERT_EQ(FindWidget("PremiumConfirmationPopup/safeArea/window/column/purchaseButton")
                .value()["text"]
                .Text(),
            "5000");
  // A balance that was never saved reads as 0 both here and below, so the comparison also holds
  // for a player without coins.
  const std::string money = Get("currency_money").value_or("0");
  Do({"tap purchaseButton", "step 0.6"});
  EXPECT_TRUE(ShowsText("You don't have enough money!"));
  EXPECT_TRUE(InView("pageShop/page/scrollRectShop/contentShop/sectionMoneyPacks/"));
  EXPECT_EQ(Get("currency_money").value_or("0"), money);
}

TEST_F(ShopJourney, ALinearPlayersKeysLeadToTheGems) {
  Launch();
  Do({"ready", "tap keyButton", "step 1"});
  EXPECT_TRUE(InView("sectionGemPacks/cards/row/gemPack1/"));
  EXPECT_FALSE(InView("/keyPack1/")) << "the key packs are not sold in this flow";
}

TEST_F(ShopJourney, ACardShowsLoadingUntilALateStoreKnowsThePrice) {
  // The store cannot be reached at launch, then answers slowly. The screen is tall enough for the
  // boosters' prices to show under the no-ads cards.
  Launch({"--service", "store=fail", "--size", "540x1200"});
  Do({"ready", "tap buttonShopFtue", "step 0.5"});
  for (const char* card : {"boosterPack1", "boosterPack2", "boosterPack3"}) {
    EXPECT_EQ(PriceOn(card), "Loading...") << card;
  }
  // Two seconds in, the slow store has not answered and the card must still say so; after six in
  // all the prices are there.
  Do({"service store slow", "step 2"});
  EXPECT_EQ(PriceOn("boosterPack1"), "Loading...");
  Do("step 4");
  EXPECT_EQ(PriceOn("boosterPack1"), "$2.99");
  EXPECT_EQ(PriceOn("boosterPack3"), "$14.99");
}

TEST_F(ShopJourney, APackBoughtFromItsCardIsThereOnceAfterAKillAndEveryAnswerIsAlerted) {
  // The long path picks the button on the card. The plain buttonBuy tapped afterwards is the one
  // in the store's dialog.
  const std::string card = "sectionLinearFTUEBundles/cards/row/boosterPack1/column/stack/buttonBuy";
  Launch();
  Do({"ready", "tap buttonShopFtue", "step 1"});
  // The three attempts run in a fixed order, cancelled, declined, then paid, and the alerts below
  // are read by that order. Each alert is closed with "Ok" before the card is tapped again.
  Do({"tap " + card, "step 0.5", "tap buttonCancel", "step 1", "tap \"Ok\"", "step 0.5"});
  Do({"service store decline", "tap " + card, "step 0.5", "tap buttonBuy", "step 1", "tap \"Ok\"",
      "step 0.5", "service store ok"});
  Do({"tap " + card, "step 0.5", "tap buttonBuy", "step 1",
      R"(await "Thank you for the purchase!")"});
  const std::vector<JsonReader> alerts = Journal("alerts", "show");
  ASSERT_EQ(alerts.size(), 3u);
  EXPECT_EQ(alerts[0]["data"]["message"].Text(), "Purchase cancelled ");
  EXPECT_EQ(alerts[1]["data"]["message"].Text(),
            "Purchase failed (PaymentDeclined)... Please try again later!");
  // Killed with no pause before it, so the pack must have been saved when it was delivered.
  Kill();

  Launch();
  Do("ready");
  EXPECT_EQ(Get("currency_key"), "125") << "25 to start with and the bundle's 100, once";
  EXPECT_EQ(Get("powerupsHint"), "4");
  EXPECT_EQ(Journal("store", "delivered").size(), 1u);
}

TEST_F(ShopJourney, ItsRewardPopupShowsAboveTheShopWhichHoldsTheLevelStill) {
  Launch();
  // The first sticker ends the first book's lesson, which holds the power-ups.
  Do({"ready", "place", "tap buttonCompass", "step 6", "await RewardPopup/okButton", "step 1",
      "tap RewardPopup/okButton", "step 3", "tap buttonCompass", "step 0.5"});
  const std::string running = CompassTime();
  Do({"tap buttonShopFtue", "step 5"});
  EXPECT_EQ(CompassTime(), running) << "the open shop pauses the level";

  // This reward popup opens while the shop is up, and the shot is taken before okButton closes it.
  Do({"tap sectionLinearFTUEBundles/cards/row/boosterPack1/column/stack/buttonBuy", "step 0.5",
      "tap buttonBuy", "step 1", "tap \"Ok\"", "await RewardPopup/okButton", "step 1",
      "shot " + BuildPathOf("reward_over_shop.png"), "tap RewardPopup/okButton", "step 2"});
  EXPECT_TRUE(FindWidget("scrollRectShop")) << "the shop is still open under it";

  // Coins bought from it fly in above it, as the store's answer comes.
  Do({"tap sectionMoneyPacks/cards/moneyPacks/row/moneyPack1/column/stack/buttonBuy", "step 0.5",
      "tap buttonBuy", "step 0.45", "shot " + BuildPathOf("coins_over_shop.png"), "tap \"Ok\"",
      "await RewardPopup/okButton", "step 1", "tap RewardPopup/okButton", "step 2"});
  Do({"tap ShopCanvas/buttonClose", "step 2"});
  EXPECT_NE(CompassTime(), running) << "closing it resumes the level";
}

TEST_F(ShopJourney, ThePageFitsEachLookAndSize) {
  // The look's name only labels the screenshots and failures; the options choose what is launched.
  const struct {
    const char* look;
    std::vector<std::string> options;
  } looks[] = {{"original", {"--var", "linearFtue=0"}},
               {"linear", {}},
               {"new_original", {"--config", Preset("premium")}}};
  for (const auto& each : looks) {
    Launch(each.options);
    // Later launches carry on from the saved game and may start in the menu, where there is no
    // level to leave. The gift is then taken by the call below, which does nothing if it is
    // already gone.
    if (Do("ready")["scene"].Text() == "Game") LeaveFirstLevel();
    TakeTodaysLoginGift();
    for (const char* size : {"540x960", "540x1200", "1280x800"}) {
      std::string resize = size;
      // The resize command takes two numbers, so "540x960" becomes "540 960", while size keeps the
      // x for the file's name. The game isn't relaunched between sizes, so the open page has to
      // lay itself out again.
      resize[resize.find('x')] = ' ';
      Do({"resize " + resize, "tap shopPageTabIndicator", "step 1",
          fmt::format("shot {}", BuildPathOf(fmt::format("shop_{}_{}.png", each.look, size)))});
      for (const JsonReader& widget : Do("ui")["widgets"].Items()) {
        EXPECT_FALSE(widget["overflow"].Bool()) << each.look << " " << size << widget.Dump();
      }
    }
  }
}

}  // namespace
}  // namespace peel
