/*
 * Checks paid and free ad-free time from purchase to expiry: the stored end, the planned
 * reminders, the countdown and the order of sales. The tests start the game at a fixed time
 * through LaunchIntoMenu, buy through the popups with Buy30Days, and move the clock or relaunch
 * close to the end. They then compare saved values, read as Unix seconds, with sums worked out
 * from Start, and read the reminders from the journal of notification calls.
 */
#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/base/date_time.h"
#include "journeys/journey.h"

namespace peel {
namespace {

// In Unix seconds. A purchase made right at Start would end at 1,800,000,000 + 2,592,000 =
// 1,802,592,000.
constexpr int64_t Start = 1'800'000'000;
constexpr int64_t ThirtyDays = 2'592'000;
constexpr int64_t Week = 604'800;

class NoAdsJourney : public Journey {
 protected:
  void LaunchIntoMenu(std::vector<std::string> options = {}) {
    // A test's own --now wins; otherwise the clock starts at Start, which the expected sums rely
    // on.
    if (std::ranges::find(options, "--now") == options.end()) {
      options.insert(options.end(), {"--now", std::to_string(Start)});
    }
    Launch(std::move(options));
    if (Do("ready")["scene"].Text() == "Game") Do({"tap buttonHome", "step 1", "ready"});
    Do("step 1");
  }

  // A key that was never saved reads as 0.
  int64_t Long(std::string_view key) { return std::stoll(Get(key).value_or("0")); }

  /// Buys 30 days from the offer that the menu's no-ads button opens.
  void Buy30Days() {
    // Must begin in the menu. The awaits hold each tap back until its popup is up, and the last
    // tap declines the cloud save, which leaves the menu free for a second purchase.
    Do({"tap noAdsTimerUI", "step 1", "await PrepaidNoAdsPopup/buttonBuy30D", R"(await "$3.99")",
        "tap buttonBuy30D", "step 0.5", "tap buttonBuy", R"(await "Thank you for the purchase!")",
        "step 0.5", R"(tap "Ok")", "step 1", R"(await "COLLECT")", R"(tap "COLLECT")", "step 1",
        "await SaveToCloudPopup/buttonNo", "tap buttonNo", "step 1"});
  }

  std::vector<std::string> Reminders() {
    std::vector<std::string> texts;
    // The journal keeps the calls of earlier pauses too, so the list grows over a test and its
    // last entry is the newest.
    for (const JsonReader& line : Journal("notifications", "schedule")) {
      const std::string text = line["data"]["text"].Text();
      if (text.find("ad-free") != std::string::npos) texts.push_back(text);
    }
    return texts;
  }
};

TEST_F(NoAdsJourney, ThirtyDaysRunFromNowAndASecondPurchaseAddsThirtyMore) {
  LaunchIntoMenu();
  Buy30Days();
  const int64_t first = Long("hourly_remove_ads");
  // The server's clock has moved on only by the seconds played so far.
  EXPECT_GE(first, Start + ThirtyDays);
  EXPECT_LE(first, Start + ThirtyDays + 60);
  Buy30Days();
  // The second purchase counts from the stored end and not from the present, so the sum is exact
  // and needs no allowance for seconds played.
  EXPECT_EQ(Long("hourly_remove_ads"), first + ThirtyDays);
}

TEST_F(NoAdsJourney, LeavingPlansTheThreeRemindersAndComingBackCancelsThem) {
  LaunchIntoMenu();
  Do("pause");
  EXPECT_TRUE(Reminders().empty()) << "without paid time there is nothing to remind of";
  Do("resume");
  Buy30Days();
  Do("pause");
  const std::vector<std::string> planned = Reminders();
  ASSERT_EQ(planned.size(), 3u);
  const std::vector<JsonReader> all = Journal("notifications", "schedule");
  const int64_t expiry = Long("hourly_remove_ads");
  std::vector<std::string> times;
  for (const JsonReader& line : all) {
    if (line["data"]["text"].Text().find("ad-free") != std::string::npos) {
      times.push_back(line["data"]["fire_time"].Text());
    }
  }
  // Three matching lines were asserted above with the same filter, so these indexes exist.
  EXPECT_NE(times[0], times[1]);
  EXPECT_NE(times[1], times[2]);
  const size_t cancelsBefore = Journal("notifications", "cancel_scheduled").size();
  Do("resume");
  EXPECT_EQ(Journal("notifications", "cancel_scheduled").size(), cancelsBefore + 1);

  // Under a day left: only the one at the end itself.
  Do({"clock server " + std::to_string(expiry - Start - 3600 - 120), "step 2", "pause"});
  const std::vector<std::string> late = Reminders();
  // The three from the first pause are still in the journal, and this pause adds one.
  ASSERT_EQ(late.size(), 4u);
  EXPECT_EQ(late.back(), planned.back());
}

/// The phone in a zone `GetParam()` hours ahead of UTC, while the paid time ends on the server's
/// clock.
class NoAdsRemindersInAZone : public NoAdsJourney, public testing::WithParamInterface<double> {};

TEST_P(NoAdsRemindersInAZone, FallAtTheMomentsTheyCountToReadOnThePhonesClock) {
  LaunchIntoMenu({"--now", std::to_string(Start), "--zone", fmt::format("{}", GetParam())});
  Buy30Days();
  Do("pause");
  const int64_t expiry = Long("hourly_remove_ads");
  // Shifts the moment by the zone and prints it as if it were UTC, which gives what the phone's
  // clock shows. For 5.75 hours the shift is 20,700 seconds.
  const auto onTheFace = [zone = std::llround(GetParam() * 3600)](int64_t utc) {
    return DateTime::FromUnixSeconds(utc + zone).ToString();
  };
  std::vector<std::string> times;
  for (const JsonReader& line : Journal("notifications", "schedule")) {
    if (line["data"]["text"].Text().find("ad-free") != std::string::npos) {
      times.push_back(line["data"]["fire_time"].Text());
    }
  }
  EXPECT_EQ(times, (std::vector<std::string>{onTheFace(expiry - 3 * 86'400),
                                             onTheFace(expiry - 86'400), onTheFace(expiry)}));
}

INSTANTIATE_TEST_SUITE_P(Zones, NoAdsRemindersInAZone, testing::Values(-8.0, 5.75, 14.0),
                         [](const testing::TestParamInfo<double>& info) {
                           // A test's name takes no sign or point, so -8 becomes UtcMinus8h00 and
                           // 5.75, which is 345 minutes, becomes UtcPlus5h45.
                           const int minutes = static_cast<int>(std::abs(info.param) * 60);
                           return fmt::format("Utc{}{}h{:02}", info.param < 0 ? "Minus" : "Plus",
                                              minutes / 60, minutes % 60);
                         });

TEST_F(NoAdsJourney, TheReminderCountsDownToTheEndAndTurnsIntoTheExpiredOne) {
  LaunchIntoMenu();
  Buy30Days();
  Do({"pause", "resume"});
  const int64_t expiry = Long("hourly_remove_ads");
  // Ten seconds before the end, at the next start of the menu.
  Kill();
  // LaunchIntoMenu itself plays a second or two, which brings the 12 down to about ten.
  LaunchIntoMenu({"--now", std::to_string(expiry - 12)});
  EXPECT_EQ((*FindWidget("timerLook/textRemainingTime"))["text"].Text().back(), 's');
  Do({"await PrepaidNoAdsExpiredPopup/viewWillExpire",
      "await PrepaidNoAdsExpiredPopup/textTimeLeft"});
  std::vector<std::string> shown;
  // Fourteen seconds outlast the countdown, so its last values are seen as well; once the pill is
  // gone nothing more is collected.
  for (int i = 0; i < 14; ++i) {
    if (const auto left = FindWidget("viewWillExpire/pill/textTimeLeft")) {
      shown.push_back((*left)["text"].Text());
    }
    Do("step 1");
  }
  ASSERT_FALSE(shown.empty());
  for (const std::string& text : shown) {
    // Finding the prefix at position 0 means the text starts with it: 00:00:09 passes, while
    // 23:59:59 or a leading minus fails.
    EXPECT_EQ(text.rfind("00:00:", 0), 0u) << "a wrapped or wrong time: " << text;
  }
  Do("await PrepaidNoAdsExpiredPopup/viewHasExpired");
  EXPECT_FALSE(FindWidget("column/viewWillExpire").has_value());
  EXPECT_TRUE(ShowsText("Your ad-free time is over"));
  EXPECT_EQ(Long("notif_hourly_remove_ads_has_expired") >= expiry, true);

  // Out of time, the menu's button drops its countdown rather than count below zero.
  Do({"tap PrepaidNoAdsExpiredPopup/buttonClose", "step 1"});
  EXPECT_FALSE(FindWidget("timerLook/textRemainingTime").has_value());
}

TEST_F(NoAdsJourney, TheSequenceMovesOnAsEachWeekOfSaleEndsUnbought) {
  LaunchIntoMenu({"--config", Preset("premium")});
  // The step may not be saved yet, which counts as 0.
  EXPECT_EQ(Get("permanent_no_ads_flow_step").value_or("0"), "0");
  Do({"clock server " + std::to_string(Week), "step 2"});
  EXPECT_EQ(Get("permanent_no_ads_flow_step"), "1");
  Do({"clock server " + std::to_string(Week), "step 2"});
  // The second unbought week takes the step from 1 straight to 3.
  EXPECT_EQ(Get("permanent_no_ads_flow_step"), "3");
}

TEST_F(NoAdsJourney, TheFreeHoursOfANewGameAreKeptAcrossARelaunch) {
  LaunchIntoMenu({"--var", "startNoAds=2"});
  const int64_t end = Long("start_no_ads");
  // Two hours are 7,200 seconds, and the upper bound allows 30 more for the time played.
  EXPECT_GE(end, Start + 7200);
  EXPECT_LE(end, Start + 7200 + 30);
  Do({"pause", "resume"});
  Kill();
  LaunchIntoMenu({"--var", "startNoAds=2"});
  EXPECT_EQ(Long("start_no_ads"), end);
}

}  // namespace
}  // namespace peel
