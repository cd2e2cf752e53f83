/*
 * Places store cards in the active scene and checks what they show and how they take a purchase. A
 * card is built from a pack record, given frames to fill itself, and then read by the names of its
 * parts. The purchase test goes through the test store's overlay twice, first cancelling and then
 * buying, so the second half depends on the first having left the card usable.
 */
#include "store/cards/iap_pack.h"

#include "core/kit/kit.h"
#include "economy/popup/reward_popup_controller.h"
#include "economy/reward_library.h"
#include "engine/ui/text.h"
#include "store/packs/store_packs.h"
#include "support/purchase_test.h"

namespace peel {
namespace {

class IAPPackTest : public PurchaseTest {
 protected:
  // Into has to come before Build, which fills the reference. The card returned is used after the
  // local Ref is gone, so it lives as long as its node stays in the scene.
  static IAPPack& Place(const IAPPackSO& pack, IAPPackCardLook look = {}) {
    Ref<IAPPack> card;
    IAPPackCard("card", pack, "test_location", look).Into(card).Build(World::Get().ActiveScene());
    return *card;
  }
  static std::string TextOf(const IAPPack& card, std::string_view name) {
    return ui::PartOf(card.GetNode(), name).Get<Text>().GetText();
  }
  static bool Shows(const IAPPack& card, std::string_view name) {
    return ui::PartOf(card.GetNode(), name).IsActive();
  }
};

TEST_F(IAPPackTest, ABoosterPricedPackWithoutItsVariantShowsWhatItGives) {
  Boot(R"({"liveOps": {"gameConfiguration": {"boosterPricing": 1, "linearFtue": 0}}})");
  // A copy, so that clearing the variant leaves the shared pack whole for the second half of the
  // test.
  IAPPackSO pack = StorePacks::Get().Pack("bundle.starter");
  pack.rewardBundleVariantB = nullptr;
  IAPPack& plain = Place(pack, {.rows = 3});
  RunFrames();
  // With booster pricing on but no variant to use, the card falls back to the plain bundle's first
  // reward.
  EXPECT_EQ(TextOf(plain, "amountText"),
            std::to_string(pack.RewardBundle()->rewards.at(0)->Amount()));

  const IAPPackSO& withVariant = StorePacks::Get().Pack("bundle.starter");
  IAPPack& variant = Place(withVariant, {.rows = 3});
  RunFrames();
  EXPECT_EQ(TextOf(variant, "amountText"),
            std::to_string(withVariant.rewardBundleVariantB->rewards.at(0)->Amount()));
}

TEST_F(IAPPackTest, OnlyABoughtPackOpensItsPopupAndAnOwnedRemoveAdsCardShowsAsBought) {
  Boot();
  IAPPack& card = Place(StorePacks::Get().Pack("keys.small"));
  RunFrames();
  EXPECT_NE(TextOf(card, "label"), "Loading...");
  int purchases = 0;
  card.onPurchased.Connect(&card, [&purchases] { ++purchases; });

  card.BuyPack();
  ASSERT_TRUE(IsOverlayOpen("TestStore"));
  RunSeconds(0.5);
  TapOverlay("TestStore", "buttonCancel");
  RunSeconds(1.5);
  EXPECT_EQ(purchases, 0);
  EXPECT_FALSE(RewardPopupController::Instance()->IsShowing());
  EXPECT_TRUE(Shows(card, "buttonBuy"));

  auto& alerts = dynamic_cast<LocalAlerts&>(Alerts::Get());
  EXPECT_EQ(alerts.Current()->message, "Purchase cancelled ");
  // Answers the cancellation alert before the second attempt, which starts from the same card and
  // listener.
  alerts.Choose(0);
  card.BuyPack();
  RunSeconds(0.5);
  TapOverlay("TestStore", "buttonBuy");
  RunSeconds(1.5);
  // Still counted from zero at the start, so the cancelled attempt added nothing.
  EXPECT_EQ(purchases, 1);
  EXPECT_TRUE(RewardPopupController::Instance()->IsShowing());

  Buy("bundle.remove.ads");
  // Placed after the purchase, so the card has to find the right already owned when it is built,
  // with no purchase signal to tell it.
  IAPPack& removeAds = Place(*StorePacks::Get().removeAdsPack);
  RunFrames();
  EXPECT_FALSE(removeAds.IsPackEnabled());
  EXPECT_FALSE(Shows(removeAds, "buttonBuy"));
  EXPECT_TRUE(Shows(removeAds, "purchased"));
}

}  // namespace
}  // namespace peel
