/*
 * Checks the pack items of the shop and the popup that confirms a purchase: labels, taps, keys
 * taken and the video offer. An item is placed on a canvas and bound to one of the shared packs,
 * then tapped like a player would, with time run so that popups can open and close. Results are
 * read from the labels, the player's keys, the count of packs given and the journal of shown ads.
 */
#include "collections/gacha_collections_controller.h"
#include "collections/packs/gacha_pack.h"
#include "collections/packs/shop/gacha_card_pack.h"
#include "collections/packs/shop/gacha_pack_popup_confirmation_purchase_ui_controller.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "platform/local/local_services.h"
#include "support/shop_cards_test.h"

namespace peel {
namespace {

using Confirmation = GachaPackPopupConfirmationPurchaseUIController;

class CardPackOffers : public ShopCardsTest {
 protected:
  // The packs are shared by all tests, so a price set to 0 here would otherwise carry over into
  // the next one.
  ~CardPackOffers() override { GachaPack::Large.ResetPrice(); }

  // Places the item and binds the pack to it, since the labels are filled by SetPack.
  Node& Item(GachaPack& pack, bool hasVideoOffer = false) {
    Node& node = Place(GachaCardPackItem(pack, hasVideoOffer));
    node.Get<GachaCardPack>().SetPack(pack);
    return node;
  }
  static bool CanPress(Node& item) {
    return ui::PartOf(item, "buttonPurchase").Get<Button>().IsInteractable();
  }
  // Counts the journal of ads shown for one placement, so a test can tell a video that played from
  // a tap that did nothing.
  size_t VideosOf(std::string_view placement) {
    size_t count = 0;
    for (const JsonReader& entry : Journaled("ads", "shown")) {
      count += entry["placement"].Text() == placement;
    }
    return count;
  }
  int PacksGiven() const { return packsGiven; }

  // Call it once, before the first purchase: packs given earlier are not counted, and a second
  // connection would count each pack twice.
  void CountPacks() {
    GachaCollectionsController::Instance()->OnGivePack.ConnectUnowned([this] { ++packsGiven; });
  }

  int packsGiven = 0;
};

TEST_F(CardPackOffers, AnItemShowsItsRangeAndPriceAndAFreePackSaysSo) {
  Node& small = Item(GachaPack::Small);
  EXPECT_EQ(TextOf(small, "textItems"), "3 - 5 items");
  EXPECT_EQ(TextOf(small, "textPrice"), "5");

  GachaPack::Large.SetPrice(0);
  Node& large = Item(GachaPack::Large);
  EXPECT_EQ(TextOf(large, "textPrice"), "FREE");
  EXPECT_FALSE(Shows(large, "iconPrice"));
  // Resetting the price is followed by a new SetPack, which writes the label and the icon again.
  GachaPack::Large.ResetPrice();
  large.Get<GachaCardPack>().SetPack(GachaPack::Large);
  EXPECT_EQ(TextOf(large, "textPrice"), "50");
  EXPECT_TRUE(Shows(large, "iconPrice"));
}

TEST_F(CardPackOffers, ALiftedItemTakesTheTapThroughAnOverlayUntilItIsPutBack) {
  Node& large = Item(GachaPack::Large);
  int taps = 0;
  large.Get<GachaCardPack>().OnBuy.ConnectUnowned([&taps] { ++taps; });
  constexpr int OverlayOrder = CanvasOrder + 50;
  // The overlay lies 50 above the item's canvas and swallows its taps. One order higher, the item
  // is reachable again.
  ui::ScreenCanvas("TestOverlay", OverlayOrder, {ui::Dimmer()}).Build(World::Get().ActiveScene());
  RunFrames();
  const auto tapItem = [&] {
    TapOn(large, "buttonPurchase");
    RunSeconds(0.5);
    // A tap that gets through opens the confirmation, which has to be gone before the next tap is
    // tried.
    if (Confirmation::Instance()->IsShowing()) Confirmation::Instance()->Hide();
    RunSeconds(0.5);
  };
  tapItem();
  EXPECT_EQ(taps, 0);
  large.Get<GachaCardPack>().SetSortingOrder(OverlayOrder + 1);
  tapItem();
  EXPECT_EQ(taps, 1);
  large.Get<GachaCardPack>().ResetSortingOrder();
  tapItem();
  EXPECT_EQ(taps, 1);
}

TEST_F(CardPackOffers, TheConfirmationTakesTheKeysOnceAndOpensThePack) {
  CountPacks();
  SetKeys(50);  // Enough for two, so that only the confirmation can refuse the second.
  Node& medium = Item(GachaPack::Medium);
  // The second binding must replace the first: a button connected twice would act twice on one
  // tap.
  medium.Get<GachaCardPack>().SetPack(GachaPack::Medium);  // Bound twice, as the shop may.
  TapOn(medium, "buttonPurchase");
  RunSeconds(0.5);
  Node& popup = Confirmation::Instance()->GetNode();
  EXPECT_EQ(TextOf(popup, "textRewardItemsAmount"), "5 - 8 items");
  EXPECT_EQ(TextOf(popup, "textPrice"), "25");
  TapOn(popup, "buttonPurchase");
  // A second input in the same frame, which the closing popup's button does not stop.
  Confirmation::Instance()->TryPurchase();
  RunFrames();
  TapOn(popup, "buttonPurchase");
  Confirmation::Instance()->TryPurchase();
  RunSeconds(1);
  EXPECT_EQ(UserData::Keys(), 25);
  EXPECT_EQ(PacksGiven(), 1);
}

TEST_F(CardPackOffers, ShortOfKeysTheConfirmationClosesAndSaysGems) {
  CountPacks();
  // One short of the price of 25. The purchase is called directly, and the keys must stay as they
  // are.
  SetKeys(24);
  Node& medium = Item(GachaPack::Medium);
  TapOn(medium, "buttonPurchase");
  RunSeconds(0.5);
  Confirmation::Instance()->TryPurchase();
  RunSeconds(0.3);
  Confirmation::Instance()->Hide();  // Already closing: nothing more happens.
  RunSeconds(0.3);
  EXPECT_EQ(UserData::Keys(), 24);
  EXPECT_EQ(PacksGiven(), 0);
  EXPECT_FALSE(Confirmation::Instance()->IsShowing());
  EXPECT_EQ(Tooltip(), "You don't have enough gems!");
}

TEST_F(CardPackOffers, SixVideosThenACountdownThatOnlyTheServerClockEnds) {
  CountPacks();
  Node& small = Item(GachaPack::Small, /*hasVideoOffer=*/true);
  small.Get<GachaCardPack>().SetPack(GachaPack::Small);
  GachaPack::Small.SetCurrRVCount(5);
  // Setting the count does not stand for a redraw, so the item is told to update. Five of six
  // videos used leave "1" on the label.
  small.Get<GachaCardPack>().UpdateGachaRVUI();
  EXPECT_EQ(TextOf(small, "textRVRemaining"), "1");
  EXPECT_TRUE(CanPress(small));
  EXPECT_FALSE(Shows(small, "rectButtonDefault"));

  TapOn(small, "buttonPurchase");
  // Long enough for the video to play and the pack to be given. This was the sixth, so the button
  // now gives way to the countdown.
  RunSeconds(8);
  EXPECT_EQ(VideosOf("shop_gacha_common"), 1u);
  EXPECT_EQ(PacksGiven(), 1);
  EXPECT_FALSE(CanPress(small));
  EXPECT_TRUE(Shows(small, "rectButtonTimeRemaining"));
  const std::string shown = TextOf(small, "textTimeRemaining");
  RunSeconds(2);
  EXPECT_NE(TextOf(small, "textTimeRemaining"), shown);
  // A tap during the countdown must not start a video: the journal still holds one after the same
  // wait.
  TapOn(small, "buttonPurchase");
  RunSeconds(8);
  EXPECT_EQ(VideosOf("shop_gacha_common"), 1u);

  // Moves the server clock a full day ahead, past the end of the window, and the item must return
  // to six videos without being bound anew.
  services->GetServerClock().Shift(TimeSpan::FromDays(1));
  RunSeconds(2);
  EXPECT_EQ(TextOf(small, "textRVRemaining"), "6");
  EXPECT_TRUE(CanPress(small));
}

}  // namespace
}  // namespace peel
