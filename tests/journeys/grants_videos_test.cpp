#include <fmt/core.h>

#include "journeys/journey.h"

namespace peel {
namespace {

/// What a watched video pays is on disk with the video's count before anything hears of it: a
/// kill right after the video, or in the middle of its save, keeps both or neither.
class VideoGrants : public Journey {
 protected:
  void IntoMenu(std::vector<std::string> options = {}) {
    Launch(std::move(options));
    Do({"ready", "tap buttonHome", "step 1", "ready", "step 2"});
  }
  void IntoPremiumMenu() {
    IntoMenu({"--config", Preset("premium"), "--var", "premiumRVCashEnabled=1"});
  }
  /// The video plays for a few seconds, then pays.
  void Watch(std::string_view target) { Do({fmt::format("tap {}", target), "step 7"}); }
  /// The store as the next launch reads it, before anything of that launch could change it.
  std::optional<std::string> AfterRelaunch(std::string_view key) {
    Kill();
    Launch({"--service", "liveops=fail"});
    Do("step 0.5");
    return Get(key);
  }
};

TEST_F(VideoGrants, TheLoginRewardsDoublingIsSavedWithItsVideo) {
  IntoPremiumMenu();
  Do({"tap buttonClaim_Green", "step 1"});
  const std::string claimed = Get("currency_money").value_or("0");
  Watch("RewardPopUp/buttonDouble");
  const std::string doubled = Get("currency_money").value_or("0");
  ASSERT_NE(doubled, claimed);
  EXPECT_EQ(AfterRelaunch("currency_money"), doubled);
}

TEST_F(VideoGrants, EachVideoTowardsABookAndTheUnlockAreSavedAtOnce) {
  struct Case {
    const char* book;
    int videos;
    const char* countKey;
    const char* unlockKey;
  };
  for (const Case& each : {
           Case{"book_premium_2", 2, "premium_level_in_premium_page_rvcount_premium_world_info_2",
                nullptr},
           Case{"book_premium_5", 2, "premium_level_in_premium_page_rvcount_premium_world_info_5",
                "premium_unlocked_5"},
       }) {
    IntoPremiumMenu();
    Do({"tap buttonClaim_Green", "step 1", "tap buttonDecline", "step 1",
        "tap premiumPageTabIndicator", "step 2"});
    for (int video = 0; video < each.videos; ++video) {
      Watch(fmt::format("{}/buttonSelect", each.book));
    }
    EXPECT_EQ(AfterRelaunch(each.countKey), std::to_string(each.videos)) << each.book;
    if (each.unlockKey) EXPECT_EQ(Get(each.unlockKey), "True") << each.book;
    files.Remove(DevicePath());
  }
}

TEST_F(VideoGrants, TheFreeKeysVideoIsSavedAtOnce) {
  IntoMenu({"--var", "linearFtue=0"});
  Do({"tap keyButton", "step 1"});
  const int keys = std::stoi(Get("currency_key").value());
  Watch("freeKeysPanel/buttonBuy");
  ASSERT_EQ(Get("currency_key"), std::to_string(keys + 30));
  EXPECT_EQ(AfterRelaunch("currency_key"), std::to_string(keys + 30));
}

// Wherever the save is cut off, the keys and the video's count come back together or not at all.
TEST_F(VideoGrants, AVideoCutOffInItsSaveKeepsItsPayAndItsCountTogether) {
  constexpr int StepsOfASave = 8;
  for (int step = 1; step <= StepsOfASave; ++step) {
    IntoMenu({"--var", "linearFtue=0"});
    Do({"tap keyButton", "step 1", "service disk kill:" + std::to_string(step)});
    const std::string before = Get("currency_key").value();
    const std::string paid = std::to_string(std::stoi(before) + 30);
    Try("tap freeKeysPanel/buttonBuy");
    Try("step 7");
    Reap();
    Launch({"--service", "liveops=fail"});
    Do("step 0.5");
    const std::optional<std::string> keys = Get("currency_key");
    const std::optional<std::string> count = Get("rewardedCount");
    EXPECT_TRUE((keys == before && !count) || (keys == paid && count == "1"))
        << "killed at step " << step << ": " << keys.value_or("none") << " keys, "
        << count.value_or("no") << " videos";
    files.Remove(DevicePath());
  }
}

// A player who is still in the grace before the first interstitial keeps it through a launch on
// which live-ops never answers.
TEST_F(VideoGrants, TheInterstitialGraceIsKeptUntilLiveOpsAnswers) {
  IntoMenu();
  Do("pause");
  const std::optional<std::string> grace = Get("interstitial_start_timer");
  ASSERT_TRUE(grace);
  ASSERT_GT(std::stof(*grace), 0);

  Kill();
  Launch({"--service", "liveops=fail"});
  Do({"ready", "step 5", "pause"});
  EXPECT_EQ(AfterRelaunch("interstitial_start_timer"), grace);
}

}  // namespace
}  // namespace peel
