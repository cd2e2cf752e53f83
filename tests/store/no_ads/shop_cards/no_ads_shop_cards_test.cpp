/*
 * Builds the shop's no-ads cards on a test canvas and checks which of them show as the offer
 * sequence, purchases and paid time change. Tests boot the game, initialise the menu's bundle
 * switch and only then build the section, so the cards start from settled settings. After that the
 * clock is moved or something is granted, and the living cards have to follow without being
 * rebuilt.
 */
#include "store/no_ads/shop_cards/no_ads_shop_cards.h"

#include "core/kit/kit.h"
#include "core/save/secure_prefs.h"
#include "engine/scene/world.h"
#include "engine/ui/inspection.h"
#include "menus/main/menu_snapshots.h"
#include "shell/app_controller.h"
#include "store/live_ops/balancy_manager.h"
#include "store/no_ads/permanent_no_ads_controller.h"
#include "store/no_ads/prepaid_no_ads_bundle_controller.h"
#include "store/packs/store_packs.h"
#include "support/purchase_test.h"
#include "support/widget_path.h"

namespace peel {
namespace {

using Sequence = PermanentNoAdsController;
using enum Sequence::OfferState;

class NoAdsShopCards : public PurchaseTest {
 protected:
  /// The section's cards on a canvas of their own, as the shop holds them.
  Node& Section() {
    // The section is built on first use and kept for the rest of the test. The first call must
    // come after the game has started, since the canvas goes into the active scene.
    if (!section) {
      Node& canvas = ui::ScreenCanvas("testShop", 500).Build(World::Get().ActiveScene());
      // A 30-day card as the shop places it, before the bundle cards.
      section =
          ui::Column{PrepaidNoAdsShopItemCard("prepaidNoAdsShopItem",
                                              *StorePacks::Get().prepaidNoAdsPack, "test", false),
                     PrepaidNoAdsBundleShopCards()}
              .Build(canvas);
      // Gives the new cards a second of frames to settle before their state is read.
      RunSeconds(1);
    }
    return *section;
  }
  // The whole parent chain counts here: a card that is itself active but sits under a hidden
  // parent is reported as not shown.
  bool Shows(std::string_view card) { return WidgetAt(Section(), card).IsActiveInHierarchy(); }
  // Takes the first text found under the part, inactive ones included, so the label of a hidden
  // look can be read as well.
  std::string TextOf(std::string_view part) {
    return WidgetAt(Section(), part).FindInChildren<Text>(Search::IncludeInactive)->PlainText();
  }

  Ref<Node> section;
};

// The first switch adds the words about 30 days, the second the words about playing without
// internet. Line breaks differ too: none with both on, two with only the first, one in the
// remaining cases.
TEST_F(NoAdsShopCards, ThirtyDayDescriptionsFollowTheTwoSwitches) {
  using Card = PrepaidNoAdsShopItemUI;
  EXPECT_EQ(Card::Description(true, true),
            "Removes full screen ads. Keeps ads for rewards and banners. No auto renewal. Extend "
            "it when you want, and play without internet for 30 days");
  EXPECT_EQ(Card::Description(true, false),
            "Removes full screen ads. Keeps ads for rewards and banners for 30 days. \nNo auto "
            "renewal. \nExtend it when you want");
  EXPECT_EQ(Card::Description(false, true),
            "Removes full screen ads. Keeps ads for rewards and banners. No auto renewal. \nExtend "
            "it when you want, and play without internet");
  EXPECT_EQ(Card::Description(false, false),
            "Removes full screen ads. Keeps ads for rewards and banners. No auto renewal. \nExtend "
            "it when you want");
}

TEST_F(NoAdsShopCards, WhenLiveOpsNeverAnswersTheSectionStillSetsUp) {
  Launch(Delivering(R"("noAdsBundle": 1)"));
  // Launch is used here in place of Boot so that the service can be set to fail before the game
  // has finished starting.
  services->SetMode("liveops", "fail");
  RunUntilUncovered();
  ASSERT_TRUE(BalancyManager::Instance()->IsTimedOut());
  ASSERT_FALSE(Sequence::Instance()->HasInitialized());
  // The remote switch is read from the kept value: the bundle shows unbought.
  MenuSnapshots::InitializeNoAdsBundleEnabledOnStart();
  Section();
  EXPECT_TRUE(Shows("prepaidNoAdsShopItem"));
  EXPECT_FALSE(Shows("noAdsLifetimeShopItem"));
}

TEST_F(NoAdsShopCards, EachStateOfTheSequenceShowsItsOwnBundleCard) {
  Boot(Delivering(R"("permanentNoAdsEnabled": 1)"));
  MenuSnapshots::InitializeNoAdsBundleEnabledOnStart();
  Section();
  EXPECT_TRUE(Shows("prepaidNoAdsBundleShopItem"));
  EXPECT_FALSE(Shows("noAds7DaysBundleShopItem"));
  // The sale lasts 168 hours, or seven days. Just over a second has gone by the time the label is
  // read, so it has dropped to six days and 23 hours.
  EXPECT_EQ(TextOf("prepaidNoAdsBundleShopItem/textTimer"), "6d 23h");

  // The week of sale ends unbought: the 7-day bundle takes its place.
  services->GetServerClock().Shift(TimeSpan::FromHours(168));
  RunSeconds(2);
  EXPECT_EQ(Sequence::CurrentState(), Offer7DBundle);
  EXPECT_FALSE(Shows("prepaidNoAdsBundleShopItem"));
  EXPECT_TRUE(Shows("noAds7DaysBundleShopItem"));

  // A player who never paid keeps the first bundle on offer, with no countdown.
  services->GetServerClock().Shift(TimeSpan::FromHours(168));
  RunSeconds(2);
  EXPECT_EQ(Sequence::CurrentState(), NonPayer);
  EXPECT_TRUE(Shows("prepaidNoAdsBundleShopItem"));
  EXPECT_FALSE(Shows("prepaidNoAdsBundleShopItem/timer"));
}

TEST_F(NoAdsShopCards, ABundleBoughtElsewhereTakesTheBundleCardsAwayAFrameLater) {
  Boot(Delivering(R"("permanentNoAdsEnabled": 1)"));
  MenuSnapshots::InitializeNoAdsBundleEnabledOnStart();
  // This first call to Shows also builds the section, so the cards already exist when the purchase
  // is made and must react to it.
  ASSERT_TRUE(Shows("prepaidNoAdsBundleShopItem"));
  Buy("noads.bundle.30d");
  EXPECT_FALSE(Shows("prepaidNoAdsBundleShopItem"));
  // Only the bundle card goes; the plain 30-day card stays on sale after the bundle is bought.
  EXPECT_TRUE(Shows("prepaidNoAdsShopItem"));
  EXPECT_TRUE(SecurePrefs::GetBool(PrepaidNoAdsBundleController::PrefsHasPurchased));
}

TEST_F(NoAdsShopCards, TheThirtyDayCardSwitchesToItsActiveLookWhilePaidTimeRuns) {
  Boot();
  MenuSnapshots::InitializeNoAdsBundleEnabledOnStart();
  EXPECT_TRUE(Shows("prepaidNoAdsShopItem/inactiveRoot"));
  AppController::Instance()->ClaimHourlyRemoveAds(2);
  RunSeconds(1.5);
  EXPECT_TRUE(Shows("prepaidNoAdsShopItem/activeRoot"));
  // Two hours are 7200 seconds; after 1.5 of them the clock has just left 02:00:00.
  EXPECT_EQ(TextOf("prepaidNoAdsShopItem/activeRoot/timer/textTimer"), "01:59:59");
  // Extending costs the same as buying, so both buttons must carry the same label, whichever look
  // is showing.
  EXPECT_EQ(TextOf("prepaidNoAdsShopItem/buttonExtend"), TextOf("prepaidNoAdsShopItem/buttonBuy"));
}

}  // namespace
}  // namespace peel
