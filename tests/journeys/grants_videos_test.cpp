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
    return AfterLaunch(key);
  }
  /// The same after a game that died by itself.
  std::optional<std::string> AfterLaunch(std::string_view key) {
    Launch({"--service", "liveops=fail"});
    Do("step 0.5");
    return Get(key);
  }
  /// The title on a book's card, where `page` shows it.
  std::string CaptionOf(std::string_view page, std::string_view book) {
    const std::string end = fmt::format("/{}/buttonSelect/group/body/frame/textCaption", book);
    for (const JsonReader& widget : Do("ui")["widgets"].Items()) {
      const std::string path = widget["path"].Text();
      if (path.find(fmt::format("/{}/", page)) != std::string::npos && path.ends_with(end)) {
        return widget["text"].Text();
      }
    }
    return "";
  }
  /// The premium road with the home page's strip of modes, which leads to the VIP books' own cards.
  void OnPage(std::string_view tab) {
    IntoMenu(PremiumRoad());
    Do({"tap buttonClaim_Green", "step 1", "tap buttonDecline", "step 1",
        fmt::format("tap {}", tab), "step 2"});
  }
  static std::vector<std::string> PremiumRoad() {
    return {"--config", Preset("premium"), "--var", "premiumRVCashEnabled=1",
            "--var",    "linearFtue=0"};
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

// The premium page's own cards count videos towards Lantern Festival (3) and Birthday Party (2);
// the home page's VIP card counts them towards Royal Banquet (3).
TEST_F(VideoGrants, EachVideoTowardsABookAndTheUnlockAreSavedAtOnce) {
  struct Case {
    const char* tab;
    const char* page;
    const char* book;
    const char* title;
    int videos;
    const char* countKey;
    const char* unlockKey;
  };
  for (const Case& each : {
           Case{"premiumPageTabIndicator", "premiumPage", "book_premium_2", "Lantern Festival", 2,
                "premium_level_in_premium_page_rvcount_premium_world_info_2", nullptr},
           Case{"premiumPageTabIndicator", "premiumPage", "book_premium_5", "Birthday Party", 2,
                "premium_level_in_premium_page_rvcount_premium_world_info_5", "premium_unlocked_5"},
           Case{"homePremiumModePageTabIndicator", "pageHomePremium", "book_vip_1", "Royal Banquet",
                2, "vip_rvcount_1", nullptr},
       }) {
    OnPage(each.tab);
    for (int video = 0; video < each.videos; ++video) {
      Watch(fmt::format("{}/{}/buttonSelect", each.page, each.book));
    }
    ASSERT_EQ(CaptionOf(each.page, each.book), each.title) << each.book;
    ASSERT_EQ(Get(each.countKey), std::to_string(each.videos)) << each.title;
    EXPECT_EQ(AfterRelaunch(each.countKey), std::to_string(each.videos)) << each.title;
    if (each.unlockKey) EXPECT_EQ(Get(each.unlockKey), "True") << each.title;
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

// In the first level, an empty hint button offers a video for one hint: ended right after the
// video, or cut off anywhere in its save, the next launch finds that hint once with its video, or
// neither.
TEST_F(VideoGrants, ThePowerupRefillVideoIsSavedOnceWithItsCount) {
  constexpr int StepsOfASave = 8;
  for (int step = 0; step <= StepsOfASave; ++step) {
    Launch();
    // The first sticker ends the first book's lesson, which holds the power-ups.
    Do({"ready", "place", "step 2"});
    ASSERT_EQ(Get("powerupsHint").value_or("0"), "0");
    if (step > 0) Do("service disk kill:" + std::to_string(step));
    Try("tap buttonHint");
    Try("step 7");
    Reap();
    const std::string hints = AfterLaunch("powerupsHint").value_or("0");
    const std::optional<std::string> count = Get("rewardedCount");
    if (step == 0) {
      EXPECT_EQ(hints, "1") << "input ended after the video";
      EXPECT_EQ(count, "1");
    } else {
      EXPECT_TRUE((hints == "0" && !count) || (hints == "1" && count == "1"))
          << "killed at step " << step << ": " << hints << " hints, " << count.value_or("no")
          << " videos";
    }
    files.Remove(DevicePath());
  }
}

/// A book bought with keys or money: the price, the unlock and its flag are on disk together
/// before the popup closes, the book is fetched or analytics hear of it.
class PaidBookGrants : public VideoGrants {};

TEST_F(PaidBookGrants, ABookBoughtWithKeysOrMoneyKeepsItsPriceAndItsUnlockTogether) {
  constexpr int StepsOfASave = 8;
  struct Case {
    const char* tab;
    const char* card;
    const char* balanceKey;
    int price;
    const char* unlockKey;
  };
  // The premium page's cards for keys and for money, and the home page's card for keys.
  for (const Case& each : {
           Case{"premiumPageTabIndicator", "premiumPage/book_premium_1", "currency_key", 10,
                "premium_unlocked_1"},
           Case{"premiumPageTabIndicator", "premiumPage/book_premium_3", "currency_money", 5000,
                "premium_unlocked_3"},
           Case{"homePremiumModePageTabIndicator", "pageHomePremium/book_premium_4", "currency_key",
                10, "premium_unlocked_4"},
       }) {
    for (int step = 0; step <= StepsOfASave; ++step) {
      const auto where = [&] { return fmt::format("{}, killed at step {}", each.card, step); };
      OnPage(each.tab);
      if (std::string_view(each.balanceKey) == "currency_money") {
        Do({"set currency_money 6000", "pause"});
        Kill();
        Launch(PremiumRoad());
        Do({"ready", "step 2", fmt::format("tap {}", each.tab), "step 2"});
      }
      const std::string before = Get(each.balanceKey).value();
      Do({fmt::format("tap {}/buttonSelect", each.card), "step 1"});
      if (step > 0) Do("service disk kill:" + std::to_string(step));
      Try("tap PremiumConfirmationPopup/purchaseButton");
      if (step == 0) {
        ASSERT_EQ(Get(each.unlockKey), "True") << where();
        Kill();
      } else {
        Try("step 1");
        Reap();
      }
      const std::optional<std::string> balance = AfterLaunch(each.balanceKey);
      const std::optional<std::string> unlocked = Get(each.unlockKey);
      const std::string paid = std::to_string(std::stoll(before) - each.price);
      if (step == 0) {
        EXPECT_EQ(balance, paid) << where();
        EXPECT_EQ(unlocked, "True") << where();
      } else {
        EXPECT_TRUE((balance == before && !unlocked) || (balance == paid && unlocked == "True"))
            << where() << ": " << balance.value_or("none") << ", " << unlocked.value_or("locked");
      }
      size_t reports = 0;
      for (const JsonReader& event : Journal("analytics", "economy_event")) {
        if (event["data"]["purchase_name"].Text() == "premium_level") ++reports;
      }
      EXPECT_LE(reports, unlocked == "True" ? 1u : 0u) << where() << ": reported before saved";
      files.Remove(DevicePath());
      files.Remove(folder.Path("journal.jsonl"));
    }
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
