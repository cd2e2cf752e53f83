#include <fmt/format.h>

#include "journeys/journey.h"

namespace peel {
namespace {

/// 10 September 2026: the calendar shows September, and August as the month before.
constexpr std::string_view September = "1788998400";
constexpr std::string_view AugustUnlocked = "dc_unlocked_unix_month_year_8_2026";
constexpr std::string_view SeptemberUnlocked = "dc_unlocked_unix_month_year_9_2026";

class PurchaseGrants : public Journey {
 protected:
  void Start(std::vector<std::string> options = {}) {
    Launch(std::move(options));
    Do("ready");
  }
  void Pay(const std::string& pack) { Do({"buy " + pack, "step 1", "tap buttonBuy"}); }

  /// A player who has played far enough for the Daily tab, on its page of August.
  void OpenAugustOnTheCalendar(bool isSeptemberUnlocked) {
    Start({"--now", std::string(September)});
    Do({"set level_main_1 1", "set level_main_2 1", "set level_main_3 1"});
    if (isSeptemberUnlocked) {
      // As a purchase on the September page leaves it.
      Do({"set dc_unlocked_unix 20706", fmt::format("set {} True", SeptemberUnlocked)});
    }
    Do("pause");
    Kill();
    Start({"--now", std::string(September)});
    Do({"tap dailyPageTabIndicator", "step 1", "tap buttonPrevMonth", "step 1"});
    ASSERT_TRUE(ShowsText("Unlock All August Challenges"));
  }
  void BuyTheShownMonth() {
    Do({"tap iapPackUnlockAllDaily/buttonBuy", "step 1", "tap TestStore/buttonBuy"});
  }
};

// Whatever the calendar shows when the purchase arrives, the month on sale when it was bought is
// the one unlocked, with its keys.
TEST_F(PurchaseGrants, TheDailyMonthBoughtIsTheOneUnlockedAtTheNextLaunch) {
  for (const bool isSeptemberUnlocked : {false, true}) {
    OpenAugustOnTheCalendar(isSeptemberUnlocked);
    BuyTheShownMonth();
    Kill();
    Start({"--now", std::string(September)});
    Do("step 3");
    EXPECT_EQ(Get(AugustUnlocked), "True") << isSeptemberUnlocked;
    EXPECT_EQ(Get(SeptemberUnlocked).has_value(), isSeptemberUnlocked) << isSeptemberUnlocked;
    EXPECT_EQ(Get("currency_key"), "125") << isSeptemberUnlocked;
    Kill();
    files.Remove(DevicePath());
  }
}

TEST_F(PurchaseGrants, ADeferredDailyMonthIsTheOneBoughtAfterThePageHasTurned) {
  OpenAugustOnTheCalendar(false);
  Do("service store defer");
  BuyTheShownMonth();
  Do({"step 2", "tap buttonNextMonth", "step 1"});
  ASSERT_TRUE(ShowsText("Unlock All September Challenges"));
  Do({"service store ok", "await \"Thank you for the purchase!\""});
  EXPECT_EQ(Get(AugustUnlocked), "True");
  EXPECT_FALSE(Get(SeptemberUnlocked).has_value());
  EXPECT_EQ(Get("currency_key"), "125");
}

// A reinstall restores the cloud copy at the first launch; a purchase that the store delivers then
// goes on top of it, and the restored save is on disk before that launch can end.
TEST_F(PurchaseGrants, APurchaseDeliveredAsACloudCopyIsRestoredSurvivesIt) {
  Start();
  Do({"set currency_money 777", "cloud save", "await \"Save Successful\"", "step 0.5",
      "tap \"Ok\""});
  // The no-ads time ends at a moment of the server's clock; only that it is there counts.
  for (const auto& [pack, key, value] : {std::tuple{"keys.small", "currency_key", "125"},
                                         std::tuple{"noads.30d", "hourly_remove_ads", ""}}) {
    const auto holds = [&] {
      const std::optional<std::string> stored = Get(key);
      return stored && (*value == '\0' || *stored == value);
    };
    Pay(pack);
    Kill();
    files.Remove(DevicePath());
    Start();
    EXPECT_TRUE(holds()) << pack;
    EXPECT_EQ(Get("currency_money"), "777") << pack;
    // Ended before anything else saves: the restore and the purchase are on disk all the same.
    Kill();
    Start();
    EXPECT_TRUE(holds()) << pack;
    EXPECT_EQ(Get("currency_money"), "777") << pack;
  }
  EXPECT_EQ(Journal("store", "delivered").size(), Journal("store", "confirmed").size());
}

class MembersBooster : public PurchaseGrants, public testing::WithParamInterface<std::string> {};

// The first set of the booster comes with the plan, once, at whichever launch the store delivers
// it, and wherever that delivery's save is cut off.
TEST_P(MembersBooster, TheFirstSetIsPaidOnceWithThePlan) {
  Start();
  Do("pause");
  Kill();
  Start();
  ASSERT_EQ(Get("currency_key"), "25");
  Pay("sub.weekly");
  if (GetParam() != "before delivery") {
    Do("service disk " + GetParam());
    EXPECT_FALSE(Try("step 1")["ok"].Bool());
    Reap();
  } else {
    Kill();
  }
  for (int launch = 1; launch <= 2; ++launch) {
    Start();
    Do("step 3");
    // The plan's own 25 keys, and the set: 10 keys, a hint and a compass.
    EXPECT_EQ(Get("currency_key"), "60") << launch;
    EXPECT_EQ(Get("powerupsHint"), "1") << launch;
    EXPECT_EQ(Get("powerupsCompass"), "1") << launch;
    EXPECT_TRUE(Get("daily_subscription_reward_claimed_ts").has_value()) << launch;
    Kill();
  }
}

INSTANTIATE_TEST_SUITE_P(WhereTheGameDies, MembersBooster,
                         testing::Values("before delivery", "kill:1", "kill:4", "kill:8"),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::erase_if(name, [](char c) { return !std::isalnum(c); });
                           return name;
                         });

}  // namespace
}  // namespace peel
