/*
 * Checks the arithmetic behind the collection event's bars, then the chest count and the floating
 * badge that depend on it. The first tests feed plain numbers to free functions and need no game;
 * the later ones boot one, bring up the real event and spend keys. Two ways of showing progress
 * are kept apart: the floating bar shows one stretch between neighbouring chests and starts again
 * at each, while the slider runs once across all the checkpoints.
 */
#include "store/collection_event/collection_progress.h"

#include <gmock/gmock.h>

#include "core/player/user_data.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/live_ops.h"
#include "store/collection_event/collection_floating_widgets.h"
#include "store/live_ops/balancy_manager.h"
#include "store/live_ops/balancy_profile.h"
#include "support/game_test.h"

namespace peel {
namespace {

TEST(CollectionProgress, TheFloatingBarShowsTheStretchBetweenTwoChests) {
  struct Case {
    std::vector<int> prices;
    int balance;
    BarStretch expected;
  };
  // Fill is the share of the stretch covered: at 20 between 10 and 30 it is 10 / 20 = 0.5. It
  // stops at 1 past the last price, and a stretch with equal ends gives 0, so nothing is divided
  // by zero.
  const Case cases[]{
      {{10, 30, 100}, 0, {0, 10, 0}},
      {{10, 30, 100}, 20, {10, 30, 0.5f}},
      // Exactly at the second chest: the last stretch, empty.
      {{10, 30, 100}, 30, {30, 100, 0}},
      {{10, 30, 100}, 150, {30, 100, 1}},
      // A fourth chest is not on this bar.
      {{10, 30, 100, 500}, 200, {30, 100, 1}},
      // Fewer chests than the bar has room for.
      {{10, 30}, 20, {10, 30, 0.5f}},
      {{10}, 40, {0, 10, 1}},
      {{}, 40, {0, 0, 0}},
      {{10, 10, 10}, 10, {10, 10, 0}},
  };
  for (const Case& c : cases) {
    // Names the row in a failure, since all rows share the same checks.
    SCOPED_TRACE(testing::PrintToString(c.prices) + " at " + std::to_string(c.balance));
    const BarStretch stretch = FloatingBarStretch(c.prices, c.balance);
    EXPECT_EQ(stretch.start, c.expected.start);
    EXPECT_EQ(stretch.end, c.expected.end);
    EXPECT_FLOAT_EQ(stretch.fill, c.expected.fill);
  }
}

TEST(CollectionProgress, TheSliderMovesEvenlyBetweenCheckpointsWhateverThePrices) {
  const std::vector<int> targets{10, 30, 100};
  const std::vector<float> positions{0.2f, 0.5f, 1};
  // Each stretch is scaled by its own prices: 65 is 35 / 70 of the way from 30 to 100, so the
  // value is 0.5 + 0.5 * 0.5 = 0.75. Before the first chest the slider starts from 0, and past the
  // last it stays at 1.
  const std::pair<int, float> cases[]{
      {0, 0}, {5, 0.1f}, {10, 0.2f}, {20, 0.35f}, {30, 0.5f}, {65, 0.75f}, {150, 1},
  };
  for (const auto& [balance, value] : cases) {
    EXPECT_FLOAT_EQ(CollectionSliderValue(targets, positions, balance), value) << balance;
  }
  // Fewer checkpoints than chests: only those that have one count.
  EXPECT_FLOAT_EQ(CollectionSliderValue(targets, std::vector<float>{0.2f, 0.5f}, 150), 0.5f);
  // With no chests there is no last position to stop at, so the answer is 0 for any balance.
  EXPECT_FLOAT_EQ(CollectionSliderValue({}, {}, 150), 0);
}

TEST(CollectionProgress, ChestsStandAtTheirCheckpointsAndTheLastAtTheEnd) {
  using testing::ElementsAre;
  using testing::FloatEq;
  // A position is x over the width, 200 / 1000 = 0.2. The last chest ignores its own x: 800 would
  // give 0.8, but it is placed at 1.
  const std::vector<float> xs{200, 500, 800};
  EXPECT_THAT(ChestPositions(xs, 1000, 3), ElementsAre(FloatEq(0.2f), FloatEq(0.5f), 1));
  // Outside the container, or in one of no width.
  EXPECT_THAT(ChestPositions(std::vector<float>{-50, 1500, 0}, 1000, 3), ElementsAre(0, 1, 1));
  // No width means no division: the chests go to 0, and the last still goes to 1.
  EXPECT_THAT(ChestPositions(xs, 0, 3), ElementsAre(0, 0, 1));
  // Fewer checkpoints than chests, or more.
  EXPECT_THAT(ChestPositions(std::vector<float>{200}, 1000, 3),
              ElementsAre(FloatEq(0.2f), FloatEq(0.6f), 1));
  // Without checkpoints the chests share the whole bar evenly: two chests stand at 1/2 and 1.
  EXPECT_THAT(ChestPositions({}, 1000, 2), ElementsAre(FloatEq(0.5f), 1));
  EXPECT_THAT(ChestPositions(xs, 1000, 2), ElementsAre(FloatEq(0.2f), 1));
  EXPECT_TRUE(ChestPositions(xs, 1000, 0).empty());
}

TEST(CollectionProgress, TheFirstTimeChainSpeaksOfGems) {
  // The replacement is case-sensitive and does not look at word limits: "Key" stays, while the end
  // of "monkeys" changes too. Text passed through it must allow for that.
  EXPECT_EQ(KeysToGems("Spend keys anywhere: one key, many keys! Key chests, monkeys."),
            "Spend gems anywhere: one gem, many gems! Key chests, mongems.");
  EXPECT_EQ(KeysToGems(""), "");
}

class ClaimableChestsTest : public GameTest {
 protected:
  // The event needs the level first and then some frames. Without an offer value() throws and the
  // test ends here.
  OfferGroupInfo BootIntoEvent() {
    Boot();
    BalancyProfile::SetLevel(5);
    RunFrames();
    return BalancyManager::Instance()->OfferGroupService().CurrentOfferGroupInfo().value();
  }
};

TEST_F(ClaimableChestsTest, ReachedChestsCountUntilTheyAreClaimed) {
  const OfferGroupInfo event = BootIntoEvent();
  ASSERT_TRUE(event.group->AsCollectionEvent());
  const std::vector<StoreItem>& chests = event.group->storeItems;
  ASSERT_EQ(chests.size(), 3u);
  EXPECT_EQ(ChestPrice(chests[0]), 10);
  EXPECT_EQ(ChestPrice(chests[1]), 30);
  EXPECT_EQ(ChestPrice(chests[2]), 100);

  // A price counts as reached when the balance equals it: 9 is one short of the first chest, and
  // 30 reaches the first two.
  EXPECT_EQ(ClaimableChestCount(event, 9), 0);
  EXPECT_EQ(ClaimableChestCount(event, 30), 2);
  // Reporting marks the chest as purchased; the balance is an argument here, so only the claim can
  // change the count.
  LiveOps::Get().ReportSoftPurchase(event, chests[0]);
  EXPECT_EQ(ClaimableChestCount(event, 30), 1);
  LiveOps::Get().ReportSoftPurchase(event, chests[1]);
  EXPECT_EQ(ClaimableChestCount(event, 30), 0);
  // All three are reached at 100, and two are claimed already, which leaves one.
  EXPECT_EQ(ClaimableChestCount(event, 100), 1);
}

TEST_F(ClaimableChestsTest, TheBadgePopsAsTheCountRisesAndGoesAtNone) {
  const OfferGroupInfo event = BootIntoEvent();
  Node& button = World::Get().ActiveScene().AddChild("floatingButton");
  Node& badge = button.AddChild("floatingBadge");
  Text& amount = badge.AddChild("amountText").Add<Text>();
  const CollectionFloatingBadge& counter =
      button.Add<CollectionFloatingBadge>(CollectionFloatingBadge::View{badge, amount});
  Image& fill = button.AddChild("imageFill").Add<Image>();
  button.Add<CollectionFloatingProgressBar>(fill);
  // The counter reference above is const, so the same component is fetched again to be given its
  // event.
  button.Get<CollectionFloatingBadge>().SetOfferGroupInfo(event);
  RunFrames();
  EXPECT_FALSE(badge.IsActive());
  UserData::ConsumeKeys(20);
  RunFrames();
  EXPECT_TRUE(badge.IsActive());
  EXPECT_EQ(amount.PlainText(), "1");
  // 20 keys has passed one chest and is halfway to the next, so the badge says 1 and the bar is
  // half full.
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0.5f);
  // Lets the first pop end, so that a scale of 1 below means no new one has begun.
  RunSeconds(1);

  // The same count again does not pop.
  UserData::ConsumeKeys(5);
  // No frames run between the spending and the check, because the badge reacts at once. At 25 keys
  // the count is still 1.
  EXPECT_FLOAT_EQ(badge.Scale().x, 1);
  UserData::ConsumeKeys(5);
  EXPECT_EQ(amount.PlainText(), "2");
  // The count has just risen to 2 at 30 keys, and a scale below 1 shows the pop has started.
  EXPECT_LT(badge.Scale().x, 1);
  // 30 is the start of the last stretch, from 30 to 100, so the bar is empty again.
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0);
  RunSeconds(1);

  // Claiming lowers the count; claiming the last one reached hides the badge.
  BalancyPurchaseService& purchases = BalancyManager::Instance()->PurchaseService();
  purchases.PurchaseOffer(event, event.group->storeItems[0]);
  EXPECT_EQ(amount.PlainText(), "1");
  // Claiming does not spend the balance; if it did, the count and the bar would fall back with
  // each claim.
  EXPECT_EQ(BalancyProfile::GetCollectionEventBalance(), 30);
  purchases.PurchaseOffer(event, event.group->storeItems[1]);
  RunSeconds(1);
  EXPECT_FALSE(badge.IsActive());
  // Hiding the badge must not drop its event, which it still needs for counting.
  EXPECT_TRUE(counter.GetOfferGroupInfo());
}

}  // namespace
}  // namespace peel
