/*
 * Drives the shop overlay in a running game: the tests open and close it, buy packs on the test
 * store's sheet, switch plans and live-ops offers, and read the outcome from the shop's own
 * widgets, the pause state and the analytics journal. Boot takes the remote configuration that a
 * test depends on. Animations and purchases need time to pass, so checks follow a RunSeconds whose
 * length decides which moment is seen. Section fillers are shared static state: a test that
 * replaces them does so before the level it opens builds its shop, and the fixture clears them
 * afterwards.
 */
#include "store/shop/shop_ui_controller.h"

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "core/kit/labels.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text.h"
#include "platform/live_ops.h"
#include "shell/app_controller.h"
#include "store/cards/iap_pack.h"
#include "store/live_ops/balancy_manager.h"
#include "store/no_ads/no_ads_popups.h"
#include "store/no_ads/permanent_no_ads_controller.h"
#include "store/packs/iap_pack_so.h"
#include "store/purchasing/iap_manager.h"
#include "store/shop/dad_eduvodi_sale_tag.h"
#include "store/shop/shop_data.h"
#include "support/overlay_taps.h"
#include "support/screen_test.h"

namespace peel {
namespace {

class ShopTest : public ScreenTest {
 protected:
  void TearDown() override {
    // Fillers may capture a test's locals by reference, as those that count refreshes or record
    // fills do, so none may be left for the next test's shop to call.
    ShopFillers::ClearAll();
    ScreenTest::TearDown();
  }
  static ShopUIController& Shop() { return *ShopUIController::Instance(); }
  static ShopWindowUI& Window() { return Shop().Window(); }
  static const ShopCards& Cards() { return Shop().View().cards; }
  static std::string Routine(SubscriptionMembership plan) {
    return Window().PlanOf(plan).routineText->GetText();
  }
  /// Buys a pack as its card would, paying on the store's sheet.
  void BuyPack(std::string_view packId) {
    IAPManager::Instance()->Purchase(ProductIdOf(packId), "test", {});
    TapOverlay("TestStore", "buttonBuy");
    // Gives the purchase time to settle before the caller looks at what it changed.
    RunSeconds(1.5);
  }
};

TEST_F(ShopTest, TheOverlayPausesTheLevelOnceItHasScaledInAndResumesItOnceItHasScaledOut) {
  Boot();
  RunSeconds(1);
  Shop().Show();
  EXPECT_TRUE(Shop().IsShowing());
  RunSeconds(0.1);
  // A tenth of a second in, the board is still scaling. The pause and the close button both wait
  // for the end of it, so a tap cannot close the shop halfway.
  EXPECT_FALSE(Game().IsGamePaused());
  EXPECT_FALSE(Shop().View().buttonClose->IsInteractable());
  RunSeconds(0.3);
  EXPECT_TRUE(Game().IsGamePaused());
  EXPECT_TRUE(Shop().View().buttonClose->IsInteractable());

  // The two callbacks add different amounts, so the total tells which ran: 1 means the first
  // alone, 10 the second alone and 11 both.
  int hidden = 0;
  Shop().Hide(Callback<>::Unowned([&hidden] { ++hidden; }));
  Shop().Hide(Callback<>::Unowned([&hidden] { hidden += 10; }));
  EXPECT_FALSE(Shop().IsShowing());
  RunSeconds(0.05);
  EXPECT_TRUE(Game().IsGamePaused());
  RunSeconds(0.3);
  EXPECT_FALSE(Game().IsGamePaused());
  EXPECT_EQ(hidden, 1) << "a second hide while hiding does nothing";
  EXPECT_FALSE(Shop().View().rectBoard->IsActiveInHierarchy());

  // Closed as it slides in, it never takes the pause; opened again as it slides out, it keeps the
  // level until its last close.
  Shop().Show();
  RunSeconds(0.1);
  Shop().Hide();
  RunSeconds(0.5);
  EXPECT_FALSE(Game().IsGamePaused());
  Shop().Show();
  RunSeconds(0.5);
  Shop().Hide();
  // Short enough that the scale-out is still running when Show interrupts it. The interrupted hide
  // must then neither resume the level nor switch the board off later.
  RunSeconds(0.05);
  Shop().Show();
  RunSeconds(0.5);
  EXPECT_TRUE(Game().IsGamePaused());
  EXPECT_TRUE(Shop().View().rectBoard->IsActiveInHierarchy());
  Shop().Hide();
  RunSeconds(0.5);
  EXPECT_FALSE(Game().IsGamePaused());
}

// The shop's close, or another popup's, gives back only the pause that it took: a level that an
// onboarding message holds stays paused under it until the message lets go.
TEST_F(ShopTest, APopupClosingOverALevelThatSomethingElsePausedLeavesItPaused) {
  Boot();
  RunSeconds(1);
  // A pause is held under the address of its holder. The value of this int means nothing; its
  // address only has to differ from those of the popups.
  const int message = 0;
  Game().PauseGame(&message);
  NoAdsOnlyPopupUIController& noAds = *NoAdsOnlyPopupUIController::Instance();
  const std::vector<std::pair<std::string_view, std::function<void(bool)>>> popups{
      {"shop", [](bool show) { show ? Shop().Show() : Shop().Hide(); }},
      {"no ads", [&noAds](bool show) { show ? noAds.Show() : noAds.Hide(); }},
      {"nobody's", [](bool show) {
         // Releases a pause in the shop's name while the shop holds none, which must leave the
         // message's hold alone.
         if (!show) Game().UnpauseGame(&Shop());
       }}};
  for (const auto& [name, showOrHide] : popups) {
    SCOPED_TRACE(name);
    showOrHide(true);
    RunSeconds(0.5);
    EXPECT_TRUE(Game().IsGamePaused());
    showOrHide(false);
    RunSeconds(0.5);
    EXPECT_TRUE(Game().IsGamePaused());
  }
  Game().UnpauseGame(&message);
  EXPECT_FALSE(Game().IsGamePaused());
}

TEST_F(ShopTest, ThePlansShowWhichOneIsHeldAndOfferTheOthers) {
  using enum SubscriptionMembership;
  Boot();
  // The texts stand in the order weekly, silver, gold. With no plan held each shows its own
  // period; with one held only that plan does, so Silver gives "CHANGE PLAN /month CHANGE PLAN".
  const struct {
    SubscriptionMembership held;
    const char* routines;
  } cases[] = {{NonMembership, "/week /month /month"},
               {Weekly, "/week CHANGE PLAN CHANGE PLAN"},
               {Silver, "CHANGE PLAN /month CHANGE PLAN"},
               {Gold, "CHANGE PLAN CHANGE PLAN /month"}};
  for (const auto& each : cases) {
    // All cases run on the same window, so each one also checks that the marks of the plan held
    // before it are cleared.
    Window().SwitchSubscriptionTo(each.held);
    EXPECT_EQ(Routine(Weekly) + " " + Routine(Silver) + " " + Routine(Gold), each.routines);
    for (SubscriptionMembership plan : {Weekly, Silver, Gold}) {
      const ShopWindowUI::Plan& widgets = Window().PlanOf(plan);
      const bool isHeld = plan == each.held;
      EXPECT_EQ(widgets.frame->IsActive(), isHeld);
      EXPECT_EQ(widgets.subscribedMarker->IsActive(), isHeld);
      EXPECT_EQ(widgets.activeRibbon->IsActive(), isHeld);
      EXPECT_EQ(widgets.subscribeButton->IsActive(), !isHeld);
      EXPECT_EQ(widgets.planButton->Interactable(), !isHeld);
      // Without a membership there is nothing to change from, so all three texts stay white even
      // though no plan is held.
      const bool isChange = each.held != NonMembership && !isHeld;
      EXPECT_EQ(widgets.routineText->GetColor(),
                isChange ? Window().colorChangePlan : Color::White());
    }
  }
}

TEST_F(ShopTest, AMembershipTakesTheThirtyDayPassAway) {
  Boot(R"({"liveOps": {"gameConfiguration": {"subscriptionEnabled": 1}}})");
  RunSeconds(1);
  const Node& prepaid = Window().Section(ShopSection::PrepaidNoAds);
  EXPECT_TRUE(prepaid.IsActive()) << "offered to a player who holds no plan";
  BuyPack("sub.weekly");
  EXPECT_FALSE(prepaid.IsActive());
  EXPECT_EQ(Routine(SubscriptionMembership::Weekly), "/week");
  EXPECT_EQ(Routine(SubscriptionMembership::Gold), "CHANGE PLAN");
}

TEST_F(ShopTest, NoAdsForeverTakesTheThirtyDayPassAway) {
  Boot();
  RunSeconds(1);
  const Node& prepaid = Window().Section(ShopSection::PrepaidNoAds);
  // The section has to show beforehand, or the last check would pass without the purchase having
  // done anything.
  ASSERT_TRUE(prepaid.IsActive());
  BuyPack("bundle.remove.ads");
  EXPECT_FALSE(prepaid.IsActive());
}

TEST_F(ShopTest, ScrollingToASectionShowsItFromItsTitleDown) {
  Boot(R"({"liveOps": {"gameConfiguration": {"linearFtue": 0}}})");
  LearnThePowerups();
  Open(LevelMode::Normal, 3);
  RunSeconds(1);
  Shop().Show();
  Shop().ScrollToKeypacksSection();
  RunSeconds(0.5);
  // Both rectangles are read after the scroll has had its half second, since the section's world
  // position moves with the content.
  const Rect view = Window().Scroll().GetNode().WorldRect();
  const Rect keys = Window().SectionKeyPacks().WorldRect();
  ASSERT_GT(keys.Height(), view.Height() / 2) << "a section that would not fit below the middle";
  // World y grows upwards, so (0.5, 1) is the middle of the section's top edge.
  EXPECT_TRUE(view.Contains(keys.PointAt({0.5f, 1}))) << "its title shows";
  // Together with the check above, the gap between the two tops lies between zero and an eighth of
  // the view: a view 800 high allows less than 100.
  EXPECT_LT(view.max.y - keys.max.y, view.Height() / 8) << "at the top of the view";
}

TEST_F(ShopTest, EachOpeningReportsThePlansAsSeenAndScrollingDoesNotRepeatIt) {
  Boot(R"({"liveOps": {"gameConfiguration": {"subscriptionEnabled": 1}}})");
  // Without the game's other sellers, whose card-pack section the refresh hides, so that the page
  // moves while it is still hidden, and a hidden page counts as one in view.
  ShopFillers::ClearAll();
  Open(LevelMode::Normal, 1);
  RunSeconds(1);
  // Counts over the whole journal, so the numbers expected below are running totals and not the
  // reports of one step.
  const auto reports = [this] {
    return std::ranges::count_if(
        Journaled("analytics", "mission_started"),
        [](const JsonReader& data) { return data["mission_type"].Text() == "subscription"; });
  };
  EXPECT_EQ(reports(), 0);
  Shop().Show();
  RunSeconds(0.5);
  EXPECT_EQ(reports(), 1);
  EXPECT_TRUE(Window().IsSubscriptionSectionSeen());
  // Position 1 is the top and 0 the bottom, so the page scrolls away from where it opened and
  // returns. The two frames at each stop let the shop react to the move before the next one.
  for (const float position : {0.5f, 0.2f, 0.f, 1.f}) {
    Window().Scroll().SetVerticalNormalizedPosition(position);
    RunFrames(2);
  }
  EXPECT_EQ(reports(), 1);
  Shop().Hide();
  RunSeconds(0.5);
  Shop().Show();
  RunSeconds(0.5);
  EXPECT_EQ(reports(), 2);
}

TEST_F(ShopTest, TheKeyPacksGoOnSaleForAKeyCollectionEventAndComeBackAfterIt) {
  Boot(R"({"liveOps": {"gameConfiguration": {"linearFtue": 0}}})");
  LearnThePowerups();
  Open(LevelMode::Normal, 3);
  const ShopData& data = ShopData::Get();
  GameOfferGroup event{.id = "keys", .name = "Keys", .uiData = CollectionEventUI{}};
  BalancyOfferGroupService& offers = BalancyManager::Instance()->OfferGroupService();

  // The offer info points at the event on this test's stack. The empty update further down
  // withdraws it while it still exists.
  offers.UpdateOffers({OfferGroupInfo{.group = &event, .runId = 1}});
  ASSERT_TRUE(offers.CurrentOfferGroupInfo());
  for (size_t i = 0; i < data.keyPacks.size(); ++i) {
    // Card i swaps to sale i, which relies on ShopData keeping both lists in the same order.
    EXPECT_EQ(Cards().keyPacks[i]->Pack(), data.dadEduvodiPacks[i]);
  }
  EXPECT_TRUE(Shop().IsKeyPacksHalfPrice());
  EXPECT_TRUE(Cards().dadEduvodiSaleTag->HasGroup());
  EXPECT_TRUE(Cards().dadEduvodiSaleTag->GetNode().IsActive());

  // An empty list of offers ends the event, and the cards must return to the packs that they had,
  // not merely lose the sale tag.
  offers.UpdateOffers({});
  for (size_t i = 0; i < data.keyPacks.size(); ++i) {
    EXPECT_EQ(Cards().keyPacks[i]->Pack(), data.keyPacks[i].pack);
  }
  EXPECT_FALSE(Shop().IsKeyPacksHalfPrice());
  EXPECT_FALSE(Cards().dadEduvodiSaleTag->HasGroup());
  EXPECT_FALSE(Cards().dadEduvodiSaleTag->GetNode().IsActive());
}

TEST_F(ShopTest, ALiveOpsTimeOutEndsTheWaitForTheNoAdsOffers) {
  // Launch leaves the game still loading, so that the filler and the failing service below are in
  // place before the level's shop exists.
  Launch();
  // Set once "Main" has set the game's own fillers, and before any shop is built.
  int refreshes = 0;
  ShopFillers::Set(ShopSection::PrepaidNoAds, [&refreshes](const ShopSectionFill& fill) {
    // Only a level's shop is counted; refreshes of a shop in the menu would not belong to the
    // three expected.
    if (fill.isInLevel) fill.shop.onRefresh.ConnectUnowned([&refreshes] { ++refreshes; });
  });
  services->SetMode("liveops", "fail");
  RunUntilUncovered();
  RunSeconds(1);
  ASSERT_TRUE(BalancyManager::Instance()->IsTimedOut());
  EXPECT_FALSE(PermanentNoAdsController::Instance()->HasInitialized());
  EXPECT_EQ(refreshes, 3) << "the level's start, the shop's, and once the no-ads offers settled";
}

TEST_F(ShopTest, EachSectionHandsItsFillerItsCardsAndHidesWhenEmpty) {
  Boot(R"({"liveOps": {"gameConfiguration": {"metaIntroMode": 1}}})");
  // In place of the fillers that the game's own sellers set as "Main" was built.
  ShopFillers::ClearAll();
  std::vector<std::string> filled;
  // The filler builds into fill.cards, which is the node that Window().Cards answers for the
  // section, so the part is looked up there by its name.
  ShopFillers::Set(ShopSection::DailyOffer, [&filled](const ShopSectionFill& fill) {
    filled.push_back(fill.isInLevel ? "level" : "menu");
    ui::Body("A daily deal").Name("dailyDeal").Build(fill.cards);
  });
  Open(LevelMode::Normal, 1);
  RunSeconds(1);
  // Matches exactly one entry, so a second fill of the level's shop or a fill for the menu would
  // fail here.
  EXPECT_THAT(filled, testing::ElementsAre("level"));
  EXPECT_TRUE(Window().Section(ShopSection::DailyOffer).IsActive());
  EXPECT_TRUE(ui::PartOf(Window().Cards(ShopSection::DailyOffer), "dailyDeal").IsActive());
  EXPECT_FALSE(Window().Section(ShopSection::GachaPacks).IsActive()) << "nothing fills it";
}

TEST_F(ShopTest, TheThirtyDayCardOfThePriceBeingTriedShowsThePaidTimeAndExtendsIt) {
  Boot(R"({"liveOps": {"gameConfiguration": {"noAdsPricing": 1}}})");
  RunSeconds(1);
  Shop().Show();
  RunSeconds(1);
  const Ref<IAPPack> card = Cards().prepaidNoAdsB;
  // The card that shows has to sell the product that the controller names, or the extension below
  // would buy another price's time.
  ASSERT_EQ(card->ProductId(), AppController::Instance()->PrepaidNoAdsId());
  for (const Ref<IAPPack>& other :
       {Cards().prepaidNoAdsA, Cards().purplePrepaidNoAdsA, Cards().purplePrepaidNoAdsB}) {
    EXPECT_FALSE(other->GetNode().IsActive());
  }
  EXPECT_TRUE(Shows(card->GetNode(), "inactiveRoot"));

  // Two hours are 7200 seconds, so a timer that has just begun to run reads 7199 of them: 1 hour,
  // 59 minutes and 59 seconds.
  AppController::Instance()->ClaimHourlyRemoveAds(2);
  RunSeconds(1.5);
  EXPECT_TRUE(Shows(card->GetNode(), "activeRoot"));
  EXPECT_EQ(TextOf(card->GetNode(), "textTimer"), "01:59:59");

  // Extending adds the 30 days of this card's own price to the time that runs.
  const uint64_t before = AppController::HourlyRemoveAdsTimeLeft();
  TapOn(card->GetNode(), "buttonExtend");
  RunSeconds(0.5);
  ASSERT_TRUE(IsOverlayOpen("TestStore"));
  TapOverlay("TestStore", "buttonBuy");
  RunSeconds(1.5);
  // Thirty days are 30 * 86400 = 2592000 seconds. The 5 seconds of slack cover the time that runs
  // off while the test buys. A purchase that replaced the remaining time, almost two hours, would
  // fall well short of this bound.
  EXPECT_GE(AppController::HourlyRemoveAdsTimeLeft(), before + 2592000 - 5);
}

TEST_F(ShopTest, OutsideTheSequenceTheBundleOnSaleShowsBesideThePurpleThirtyDayCard) {
  Boot(R"({"liveOps": {"gameConfiguration": {"noAdsBundle": 1}}})");
  RunSeconds(1);
  Shop().Show();
  RunSeconds(1);
  // The bundle's item sits in the same section as the thirty-day cards; the purple card shows
  // there in place of the plain one.
  EXPECT_TRUE(Cards().purplePrepaidNoAdsA->GetNode().IsActive());
  EXPECT_FALSE(Cards().prepaidNoAdsA->GetNode().IsActive());
  EXPECT_TRUE(Shows(Window().Section(ShopSection::PrepaidNoAds), "prepaidNoAdsBundleShopItem"));
}

}  // namespace
}  // namespace peel
