/*
 * Buys packs priced in the game's own currencies and checks the confirmation popup between the
 * card and the payment. Ask places a card, listens for its purchase and taps it, which opens the
 * shared confirmation; Confirm presses purchase there and waits for it to close. The outcome is
 * then read from three sides: the balances in UserData, the goods received and the number of
 * purchase signals.
 */
#include "collections/gacha_collections_controller.h"
#include "collections/packs/gacha_reward_popup_ui_controller.h"
#include "core/kit/popup.h"
#include "store/currency_packs/currency_pack.h"
#include "store/currency_packs/currency_pack_popup_confirmation_purchase_ui_controller.h"
#include "store/packs/store_packs.h"
#include "support/shop_cards_test.h"

namespace peel {
namespace {

using Confirmation = CurrencyPackPopupConfirmationPurchaseUIController;

class CurrencyPacks : public ShopCardsTest {
 protected:
  /// Places that pack's card, counts its purchases and opens its confirmation.
  CurrencyPack& Ask(std::string_view title) {
    Node& node =
        Place(CurrencyPackCard("testCard", StorePacks::Get().CurrencyPack(title), "menu_shop"));
    CurrencyPack& card = node.Get<CurrencyPack>();
    card.SetPack(true);
    // Connected before the tap, so no purchase made through this card can be missed. The counter
    // belongs to the fixture and goes on across several calls of Ask.
    card.OnPurchased.Connect(&card, [this] { ++purchases; });
    TapOn(node, "buyButton");
    // Time for the confirmation to open before a test reads it or taps in it.
    RunSeconds(0.5);
    return card;
  }
  static Node& Popup() { return Confirmation::Instance()->GetNode(); }
  void Confirm() {
    TapOn(Popup(), "buttonPurchase");
    RunSeconds(0.6);
  }

  int purchases = 0;
};

TEST_F(CurrencyPacks, TheWholeBalancePaysForAPackAndTheGoodsArrive) {
  // Exactly the price of 45, which must be enough and leave 0.
  SetKeys(45);
  const int hints = UserData::Powerup(PowerupType::Hint);
  Ask("Booster_Hints");
  ASSERT_TRUE(Confirmation::Instance()->IsShowing());
  EXPECT_EQ(TextOf(Popup(), "textTitle"), "Hints");
  EXPECT_EQ(TextOf(Popup(), "priceText"), "45");
  EXPECT_FALSE(Shows(Popup(), "dailyBoard"));
  Confirm();
  EXPECT_FALSE(Confirmation::Instance()->IsShowing());
  EXPECT_EQ(UserData::Keys(), 0);
  EXPECT_EQ(UserData::Powerup(PowerupType::Hint), hints + 3);
  EXPECT_EQ(purchases, 1);
}

TEST_F(CurrencyPacks, ShortOfThePriceNothingIsSpentAndTheTooltipSaysWhatIsMissing) {
  // One row for each currency. 44 keys is one short of the 45 the hints cost, so it tests the edge
  // of the comparison.
  const struct {
    std::string_view pack;
    int64_t keys;
    int money;
    std::string_view words;
  } cases[] = {{"Booster_Hints", 44, 0, "You don't have enough gems!"},
               {"Daily_Keys_A", 10, 1499, "You don't have enough money!"}};
  for (const auto& each : cases) {
    SetKeys(each.keys);
    // Spends all the money first, so that the row's amount is exact whatever was there before.
    UserData::ConsumeMoney(UserData::Money());
    UserData::AddMoney(each.money);
    purchases = 0;
    Ask(each.pack);
    Confirm();
    EXPECT_EQ(UserData::Keys(), each.keys) << each.pack;
    EXPECT_EQ(UserData::Money(), each.money) << each.pack;
    EXPECT_EQ(purchases, 0) << each.pack;
    // The popup closes on a refusal too, and the reason is given in the tooltip.
    EXPECT_FALSE(Confirmation::Instance()->IsShowing());
    EXPECT_EQ(Tooltip(), each.words);
    // Gives the tooltip time to go before the next row reads its own.
    RunSeconds(3);
  }
}

TEST_F(CurrencyPacks, ASecondTapOnPurchaseWhileItClosesIsIgnored) {
  SetKeys(100);
  Ask("Booster_Hints");
  TapOn(Popup(), "buttonPurchase");
  // Only a few frames, so the popup is still closing when the second tap comes.
  RunFrames();
  TapOn(Popup(), "buttonPurchase");
  // Calls the purchase directly as well, past the button, so the guard has to be in the method and
  // not just in the button's state.
  Confirmation::Instance()->TryPurchase();
  RunSeconds(1);
  // 100 keys would pay for two packs, so it is not a lack of keys that stops the second: 100 - 45
  // = 55, while two payments would leave 10.
  EXPECT_EQ(UserData::Keys(), 55);
  EXPECT_EQ(purchases, 1);
}

TEST_F(CurrencyPacks, ACardPackIsOpenedRatherThanListed) {
  UserData::AddMoney(2000);
  Ask("Daily_Cards_A");
  EXPECT_TRUE(Shows(Popup(), "dailyBoard"));
  // Read before confirming, so the daily count is still 0 of 3.
  EXPECT_EQ(TextOf(Popup(), "textDailyCount"), "(0/3)");
  EXPECT_FALSE(Shows(Popup(), "packItem"));
  int packs = 0;
  // Connected after the popup opens and before the purchase, so it counts packs given by Confirm
  // alone.
  GachaCollectionsController::Instance()->OnGivePack.ConnectUnowned([&packs] { ++packs; });
  Confirm();
  EXPECT_EQ(packs, 1);
  EXPECT_EQ(purchases, 1);
  // The reward popup takes over from the confirmation, as the cards are shown by opening the pack.
  EXPECT_TRUE(GachaRewardPopupUIController::Instance()->IsShowing());
}

}  // namespace
}  // namespace peel
