#include <fmt/core.h>

#include "journeys/journey.h"

namespace peel {
namespace {

constexpr int64_t June1 = 1'780'315'200;
constexpr int64_t Hour = 3600;
constexpr int64_t Day = 24 * Hour;

/// A member of the members' road, whose plan renews, moves and lapses on the server's clock. Each
/// visit is a launch at its own moment, as a player comes back days later.
class MembersJourney : public Journey {
 protected:
  /// Launches at that moment and waits for the menu, leaving the first level if it is open.
  void Visit(int64_t now, std::vector<std::string> options = {}) {
    options.insert(options.end(), {"--config", Preset("members"), "--now", std::to_string(now)});
    Launch(options);
    if (Do("ready")["scene"].Text() == "Game") Do({"tap buttonHome", "step 1", "ready"});
    Do("step 2");
  }

  void Subscribe(const std::string& plan) { Do({"buy sub." + plan, "tap buttonBuy", "step 2"}); }

  /// Waits for the popup of a newly opened book, checks its title and collects it.
  void CollectBook(const std::string& title) {
    Do({"await NewMemberOnlyLevelPopup/buttonCollect"});
    EXPECT_TRUE(ShowsText(title));
    Do({"tap NewMemberOnlyLevelPopup/buttonCollect", "step 1"});
  }

  std::vector<int> OpenBooks() {
    std::vector<int> open;
    for (int book = 1; book <= 3; ++book) {
      if (Get(fmt::format("member_only_unlocked_{}", book)) == "True") open.push_back(book);
    }
    return open;
  }

  int64_t Keys() { return std::stoll(Get("currency_key").value_or("0")); }
  int64_t BoosterStamp() {
    return std::stoll(Get("daily_subscription_reward_claimed_ts").value_or("0"));
  }

  int64_t Date(std::string_view kind, std::string_view plan) {
    const std::optional<std::string> value =
        Get(fmt::format("subscription_{}_date_{}", kind, plan));
    return value ? std::stoll(*value) : 0;
  }
};

TEST_F(MembersJourney, SilverOpensABookAtOnceAndOneForEachRenewalOnTheServersClock) {
  Visit(June1);
  Subscribe("silver");
  CollectBook("Artist's Studio");
  const int64_t firstPurchase = Date("first_purchase", "Silver");
  const int64_t expiry = Date("expire", "Silver");
  EXPECT_EQ(expiry - firstPurchase, 30 * Day) << "a month of June";

  Visit(expiry - Hour);
  EXPECT_EQ(OpenBooks(), std::vector<int>({1}));
  // Counted as the game starts, before any scene could show the new book.
  Visit(expiry + Hour);
  EXPECT_EQ(OpenBooks(), std::vector<int>({1, 2}));
  EXPECT_EQ(Date("first_purchase", "Silver"), firstPurchase);
  EXPECT_EQ(Date("purchase", "Silver"), expiry);
  EXPECT_GT(Date("expire", "Silver"), expiry);
  Visit(expiry + 2 * Hour);
  EXPECT_EQ(OpenBooks(), std::vector<int>({1, 2})) << "a relaunch opens nothing more";
  EXPECT_EQ(Journal("analytics", "in_app_purchase").size(), 1u);
}

TEST_F(MembersJourney, ARenewalOnTheSecondOfTheStoredExpiryResetsNothing) {
  Visit(June1);
  Subscribe("gold");
  CollectBook("Artist's Studio");
  const int64_t firstPurchase = Date("first_purchase", "Gold");
  const int64_t expiry = Date("expire", "Gold");

  // The menu's countdown runs out on the very second that the period ends; the book's popup
  // waits for the day's booster to be collected.
  Visit(expiry - 20);
  if (ShowsText("Members' daily booster")) Do({"tap RewardPopup/okButton", "step 1"});
  Do("step 20");
  CollectBook("Music Room");
  EXPECT_EQ(Date("first_purchase", "Gold"), firstPurchase);
  EXPECT_EQ(Date("purchase", "Gold"), expiry);
  Visit(expiry + Hour);
  EXPECT_EQ(OpenBooks(), std::vector<int>({1, 2})) << "no second welcome book";
}

TEST_F(MembersJourney, ARenewalCountedWhileTheMenuIsUpShowsItsBookInItsTurn) {
  Visit(June1);
  Subscribe("silver");
  CollectBook("Artist's Studio");
  const int64_t expiry = Date("expire", "Silver");

  // The store answers only once the menu is up, and the day's booster is due with the renewal.
  Visit(expiry + Hour, {"--service", "store=fail"});
  EXPECT_EQ(OpenBooks(), std::vector<int>({1}));
  Do({"service store ok", "step 3"});
  EXPECT_EQ(OpenBooks(), std::vector<int>({1, 2}));
  const bool booster = ShowsText("Members' daily booster");
  const bool book = FindWidget("NewMemberOnlyLevelPopup/safeArea/book/buttonCollect").has_value();
  EXPECT_TRUE(booster || book);
  EXPECT_FALSE(booster && book) << "one popup at a time";
  if (booster) Do({"tap RewardPopup/okButton", "step 2"});
  CollectBook("Music Room");
}

TEST_F(MembersJourney, MovingFromSilverToGoldTurnsSilversMonthIntoABookOnce) {
  Visit(June1);
  Subscribe("silver");
  CollectBook("Artist's Studio");
  const int64_t silverExpiry = Date("expire", "Silver");

  Visit(June1 + 10 * Day);
  Subscribe("gold");
  EXPECT_FALSE(FindWidget("NewMemberOnlyLevelPopup/safeArea/book/buttonCollect"))
      << "moving is no welcome";
  EXPECT_GT(Date("expire", "Gold"), silverExpiry);
  EXPECT_EQ(Date("expire", "Silver"), silverExpiry) << "Silver runs to the end of its month";

  Visit(silverExpiry + Hour);
  EXPECT_EQ(OpenBooks(), std::vector<int>({1, 2}));
  EXPECT_EQ(Date("expire", "Silver"), 0);
  EXPECT_EQ(Get("subscription_used_renewal_countSilver"), std::nullopt);
  Visit(silverExpiry + 2 * Hour);
  EXPECT_EQ(OpenBooks(), std::vector<int>({1, 2}));
}

TEST_F(MembersJourney, AStoppedPlanLastsToTheEndOfWhatWasPaidAndThenLapses) {
  Visit(June1);
  Subscribe("silver");
  CollectBook("Artist's Studio");
  Do("unsubscribe sub.silver");
  const int64_t expiry = Date("expire", "Silver");

  Visit(expiry - Hour);
  EXPECT_EQ(Date("expire", "Silver"), expiry);
  Visit(expiry + Hour);
  EXPECT_EQ(Date("expire", "Silver"), 0);
  EXPECT_EQ(Date("first_purchase", "Silver"), 0);
  EXPECT_EQ(OpenBooks(), std::vector<int>({1})) << "what was opened stays open";
  Do({"tap homePremiumModePageTabIndicator", "step 1", "tap book_member_2/buttonSelect", "step 1"});
  EXPECT_TRUE(ShowsText("Members Only"));
}

TEST_F(MembersJourney, TheBoosterKeepsAMembersDaysUntilTheStoreHasAnsweredAndPaysThemOnce) {
  Visit(June1);
  Subscribe("weekly");
  EXPECT_TRUE(ShowsText("Members' daily booster")) << "the first set comes with the plan";
  Do({"tap RewardPopup/okButton", "step 1"});
  const int64_t joined = BoosterStamp();
  ASSERT_GT(joined, 0);
  const int64_t keys = Keys();

  // A menu that starts before the store knows the plan sees no member, but must not forget one.
  Visit(joined + 49 * Hour, {"--service", "store=fail"});
  EXPECT_EQ(BoosterStamp(), joined);
  EXPECT_FALSE(ShowsText("Members' daily booster"));

  Visit(joined + 49 * Hour);
  EXPECT_TRUE(ShowsText("x20")) << "two whole days of ten keys";
  EXPECT_EQ(Keys(), keys + 20);
  // Paid and stamped as the popup opened, so a kill while it shows pays nothing again.
  Visit(joined + 49 * Hour + 60);
  EXPECT_FALSE(ShowsText("Members' daily booster"));
  EXPECT_EQ(Keys(), keys + 20);
}

}  // namespace
}  // namespace peel
