/*
 * Follows live-ops purchases from the offer to the payout for free, paid and ad-priced steps, and
 * for products that arrive with no buyer waiting. Most tests first move the game into the ladder
 * offer, then buy through the service and answer the store's sheet. They compare the player's
 * goods, the ladder's step counter and the list of answers, because a refused step must change
 * neither goods nor counter and yet be answered. The last test pays rewards directly to check the
 * no-ads items.
 */
#include "store/live_ops/balancy_purchase_service.h"

#include <gmock/gmock.h>

#include "shell/purchases/hub_purchases.h"
#include "shell/purchases/no_ads_claims.h"
#include "shell/tib_controller.h"
#include "store/live_ops/balancy_manager.h"
#include "store/live_ops/balancy_profile.h"
#include "support/purchase_test.h"

namespace peel {
namespace {

class BalancyPurchaseServiceTest : public PurchaseTest {
 protected:
  static BalancyManager& Manager() { return *BalancyManager::Instance(); }
  static BalancyPurchaseService& Service() { return Manager().PurchaseService(); }

  // The rotation opens with the collection event, and the ladder follows it after a rest.
  OfferGroupInfo BootIntoLadder() {
    Boot();
    BalancyProfile::SetLevel(5);
    RunFrames();
    // Five days carry the clock past the event and the rest after it. The seconds that follow let
    // the service notice the change.
    services->GetServerClock().Shift(TimeSpan::FromHours(24 * 5));
    RunSeconds(2);
    const OfferGroupInfo offer = Manager().OfferGroupService().CurrentOfferGroupInfo().value();
    EXPECT_TRUE(offer.group->AsProgressiveOffer());
    // The listeners are connected once the ladder is current, so the answers and saves belong to
    // the test's own purchases and not to the boot.
    Service().OnOfferGroupPurchased.Connect(
        &*TibController::Instance(),
        [this](bool success, const OfferGroupInfo&) { answers.push_back(success); });
    TibController::Instance()->onProgressSaved.Connect(&*TibController::Instance(),
                                                       [this] { ++saves; });
    return offer;
  }

  // Answers the store's sheet.
  void Answer(std::string_view button) {
    // The sheet needs a moment to appear before it can be tapped.
    RunFrames(2);
    TapOverlay("TestStore", button);
    RunSeconds(1.5);
    // Alerts raised by the purchase are closed one after another with their first button, so that
    // none is left in the way of the next step.
    auto& alerts = dynamic_cast<LocalAlerts&>(Alerts::Get());
    while (alerts.Current()) alerts.Choose(0);
  }

  // Buys a product the way a purchase left unfinished by an earlier launch is delivered.
  void DeliverUnasked(const std::string& productId) {
    // The call goes past the live-ops service and names no offer, so the service has only the
    // product id to find the step by.
    IAPManager::Instance()->Purchase(productId, "test");
    Answer("buttonBuy");
  }

  std::vector<bool> answers;
  int saves = 0;
};

TEST_F(BalancyPurchaseServiceTest, AFreeStepPaysAtOnceAndIsSaved) {
  const OfferGroupInfo offer = BootIntoLadder();
  const StoreItem& first = offer.group->storeItems[0];
  const int hints = UserData::Powerup(PowerupType::Hint);

  Service().PurchaseOffer(offer, first);
  // No frame runs between the purchase and the checks: a free step is paid before the call
  // returns.
  EXPECT_EQ(UserData::Powerup(PowerupType::Hint), hints + 1);
  EXPECT_TRUE(LiveOps::Get().WasItemPurchased(offer, first));
  EXPECT_THAT(answers, testing::ElementsAre(true));
  // The counter holds the number of steps paid, so it goes from 0 to 1.
  EXPECT_EQ(BalancyManager::TLOMissionStep(), 1);
  EXPECT_FALSE(BalancyManager::TLOMissionCompleted());
  EXPECT_GE(saves, 1);
}

TEST_F(BalancyPurchaseServiceTest, ARealMoneyStepPaysOnlyWhenTheStorePays) {
  const OfferGroupInfo offer = BootIntoLadder();
  // The free step is paid first, so that the paid one is next in the ladder and the first answer
  // is true.
  Service().PurchaseOffer(offer, offer.group->storeItems[0]);
  const StoreItem& meadow = offer.group->storeItems[1];
  const int64_t keys = UserData::Keys();

  Service().PurchaseOffer(offer, meadow);
  Answer("buttonCancel");
  EXPECT_EQ(UserData::Keys(), keys);
  // A cancelled sheet is answered with false and pays nothing, and the same step can be bought
  // again afterwards.
  EXPECT_THAT(answers, testing::ElementsAre(true, false));

  Service().PurchaseOffer(offer, meadow);
  Answer("buttonBuy");
  EXPECT_EQ(UserData::Keys(), keys + 80);
  EXPECT_THAT(answers, testing::ElementsAre(true, false, true));
  const std::vector<JsonReader> payments = Journaled("liveops", "payment");
  // One payment for two attempts: the cancelled one reported none.
  ASSERT_EQ(payments.size(), 1u);
  EXPECT_EQ(payments[0]["product"].Text(), meadow.price.productId);
  EXPECT_THAT(Service().TransactionId(), testing::Not(testing::IsEmpty()));
  // The order reported to the service must be the transaction that the purchase service keeps.
  EXPECT_EQ(payments[0]["order"].Text(), Service().TransactionId());
  EXPECT_EQ(BalancyManager::TLOMissionStep(), 2);
}

// A purchase that the store completes at a later launch has nobody waiting for it.
TEST_F(BalancyPurchaseServiceTest, AProductThatArrivesUnaskedPaysTheFirstStepThatSellsIt) {
  const OfferGroupInfo offer = BootIntoLadder();
  Service().PurchaseOffer(offer, offer.group->storeItems[0]);
  const StoreItem& meadow = offer.group->storeItems[1];
  const int64_t keys = UserData::Keys();

  DeliverUnasked(meadow.price.productId);
  EXPECT_EQ(UserData::Keys(), keys + 80);
  // The step is marked as bought in its offer group, which is what leaves no seller for the second
  // delivery.
  EXPECT_TRUE(LiveOps::Get().WasItemPurchased(offer, meadow));
  EXPECT_EQ(BalancyManager::TLOMissionStep(), 2);

  DeliverUnasked(meadow.price.productId);  // the one step that sold it is bought now
  EXPECT_EQ(UserData::Keys(), keys + 80);
  EXPECT_TRUE(HasLogged("No live-ops offer sells"));
}

TEST_F(BalancyPurchaseServiceTest, AnAdPricedItemPaysNothingWhenTheServiceRefuses) {
  const OfferGroupInfo offer = BootIntoLadder();
  // The item is built by hand and belongs to no group, so the service refuses it. Its five hints
  // must not be paid and the counter stays at 0.
  StoreItem video{.id = "not-on-sale", .kind = StoreItemKind::ProgressiveOffer};
  video.price = {.type = PriceType::Ads, .ads = 1};
  video.reward = {{LiveOpsItem::Hint, 5}};
  const int hints = UserData::Powerup(PowerupType::Hint);

  Service().PurchaseOffer(offer, video);
  RunSeconds(1);
  EXPECT_EQ(UserData::Powerup(PowerupType::Hint), hints);
  EXPECT_THAT(answers, testing::ElementsAre(false));
  EXPECT_EQ(BalancyManager::TLOMissionStep(), 0);
}

TEST_F(BalancyPurchaseServiceTest, TheLastStepMarksTheLadderCompletedOnlyWhenItPays) {
  const OfferGroupInfo offer = BootIntoLadder();
  const auto& items = offer.group->storeItems;
  // Only the counter moves. With five steps it becomes 4, so the next paid step makes it 5 and
  // ends the ladder. The second item is used since its sheet can be cancelled.
  BalancyManager::SetTLOMissionStep(static_cast<int>(items.size()) - 1);

  Service().PurchaseOffer(offer, items[1]);
  Answer("buttonCancel");
  EXPECT_FALSE(BalancyManager::TLOMissionCompleted());

  Service().PurchaseOffer(offer, items[1]);
  Answer("buttonBuy");
  EXPECT_TRUE(BalancyManager::TLOMissionCompleted());
}

// The store's sheet can stay up past the end of the ladder: the step still counts in its ladder.
TEST_F(BalancyPurchaseServiceTest, AStepPaidAfterItsLadderEndedCountsInThatLadder) {
  const OfferGroupInfo offer = BootIntoLadder();
  Service().PurchaseOffer(offer, offer.group->storeItems[0]);
  const int64_t keys = UserData::Keys();

  Service().PurchaseOffer(offer, offer.group->storeItems[1]);
  RunFrames(2);
  // The sheet is open while the clock jumps past the ladder's end. The purchase therefore
  // completes when another offer, or none, is current.
  services->GetServerClock().Shift(TimeSpan::FromHours(73));
  RunSeconds(2);
  ASSERT_TRUE(Manager().OfferGroupService().CurrentOfferGroupInfo() != offer);
  Answer("buttonBuy");
  EXPECT_EQ(UserData::Keys(), keys + 80);
  // The late payment still raises the counter from 1 to 2, and the saved record agrees. An ended
  // ladder is not a completed one, so no completion may be reported.
  EXPECT_EQ(BalancyManager::TLOMissionStep(), 2);
  EXPECT_FALSE(BalancyManager::TLOMissionCompleted());
  EXPECT_EQ(UserData::LoadTLOProgressInfoWithMissionID().step, 2);
  EXPECT_TRUE(Journaled("analytics", "mission_completed").empty());
}

TEST_F(BalancyPurchaseServiceTest, NoAdsItemsGrantHoursOrTheReplacementBundle) {
  BootIntoLadder();
  Service().RewardPlayer({{LiveOpsItem::DailyNoAds, 2}});
  // Two days are 48 * 3600 = 172800 seconds. The tolerance of 5 covers the time that passes before
  // the check.
  EXPECT_NEAR(NoAdsClaims::HourlyRemoveAdsTimeLeft(), 48 * 3600, 5);
  EXPECT_EQ(Service().CollectedRemoveAdsReward()->itemName, "daily_no_ads");
  // Cleared so that the next grant is measured alone, without the two days left from this one.
  NoAdsClaims::ClearHourlyRemoveAds();

  Service().RewardPlayer({{LiveOpsItem::HourlyNoAds, 3}});
  EXPECT_NEAR(NoAdsClaims::HourlyRemoveAdsTimeLeft(), 3 * 3600, 5);
  EXPECT_EQ(Service().CollectedRemoveAdsReward()->itemName, "hourly_no_ads");
  NoAdsClaims::ClearHourlyRemoveAds();

  // A player with no use for the hours has the bundle instead, and the other items all the same.
  HubPurchases::ApplyRemoveAds();
  // Read after the permanent removal is applied, so the differences below come from the rewards
  // alone.
  const int hints = UserData::Powerup(PowerupType::Hint);
  const int64_t keys = UserData::Keys();
  Service().RewardPlayer({{LiveOpsItem::Hint, 2}, {LiveOpsItem::HourlyNoAds, 3}});
  EXPECT_EQ(NoAdsClaims::HourlyRemoveAdsTimeLeft(), 0u);
  // Two hints come from the hint item and one from the bundle. The 30 keys are the bundle's as
  // well, and no hours are added.
  EXPECT_EQ(UserData::Powerup(PowerupType::Hint), hints + 2 + 1);
  EXPECT_EQ(UserData::Keys(), keys + 30);
}

}  // namespace
}  // namespace peel
