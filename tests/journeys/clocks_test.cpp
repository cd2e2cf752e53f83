#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/base/date_time.h"
#include "journeys/journey.h"

namespace peel {
namespace {

constexpr int64_t Minute = 60;
constexpr int64_t Hour = 3600;
constexpr int64_t Day = 86'400;

int64_t On(int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return DateTime::FromDate(2026, month, day, hour, minute, second).UnixSeconds();
}

/// A moment on the phone's own clock face, in `zone` hours ahead of UTC, as the journal writes it.
std::string LocalText(int64_t utc, double zone) {
  return DateTime::FromUnixSeconds(utc + std::llround(zone * Hour)).ToString();
}

/// Each journey runs with the phone in UTC, eight hours behind it and fourteen ahead of it. The
/// server's clock, and so every event window, stays in UTC.
class ClocksJourney : public Journey, public testing::WithParamInterface<double> {
 protected:
  double Zone() const { return GetParam(); }

  void LaunchAt(int64_t now, std::vector<std::string> options = {}) {
    options.insert(options.end(),
                   {"--now", std::to_string(now), "--zone", fmt::format("{}", Zone())});
    Launch(std::move(options));
  }

  /// Into the menu, past the first level and the login calendar of the premium road.
  void IntoMenu() {
    if (Do("ready")["scene"].Text() == "Game") Do({"tap buttonHome", "step 1", "ready"});
    Do("step 1");
    if (FindWidget("buttonClaim_Green")) {
      Do({"tap buttonClaim_Green", "step 1", "tap buttonDecline", "step 1"});
    }
  }

  int64_t Long(std::string_view key) { return std::stoll(Get(key).value_or("0")); }

  std::string TextOf(std::string_view pathEnd) {
    const std::optional<JsonReader> widget = FindWidget(pathEnd);
    return widget ? (*widget)["text"].Text() : "(not shown)";
  }

  /// Buys 30 days from the offer that the menu's no-ads button opens.
  void Buy30Days() {
    Do({"tap noAdsTimerUI", "step 1", "await PrepaidNoAdsPopup/buttonBuy30D", R"(await "$3.99")",
        "tap buttonBuy30D", "step 0.5", "tap buttonBuy", R"(await "Thank you for the purchase!")",
        "step 0.5", R"(tap "Ok")", "step 1", R"(await "COLLECT")", R"(tap "COLLECT")", "step 1",
        "await SaveToCloudPopup/buttonNo", "tap buttonNo", "step 1"});
  }

  /// The app spends this long in the background while both clocks move on.
  void Sleep(int64_t seconds) {
    Do({"pause", "clock " + std::to_string(seconds), "resume", "step 2"});
  }
};

// ---- Countdowns read the clock that they count against

TEST_P(ClocksJourney, TheNoAdsCountdownsCatchUpWithTimeSpentInTheBackground) {
  LaunchAt(On(6, 10, 12));
  IntoMenu();
  Buy30Days();
  // 30 days less 50 hours and the seconds played: 27 days and almost 22 hours.
  Sleep(50 * Hour);
  EXPECT_EQ(TextOf("noAdsTimerUI/body/stack/stack/timerLook/textRemainingTime"), "27d");
  Do({"tap shopPageTabIndicator", "step 1"});
  EXPECT_EQ(TextOf("prepaidNoAdsA/activeRoot/timer/textTimer"), "27d 21h");
  Sleep(Day);
  EXPECT_EQ(TextOf("prepaidNoAdsA/activeRoot/timer/textTimer"), "26d 21h");
}

TEST_P(ClocksJourney, TheExpiryReminderCountsByTheClockAndMarksTheLastDayItCrossed) {
  LaunchAt(On(6, 10, 12));
  IntoMenu();
  Buy30Days();
  Do({"pause", "resume"});
  const int64_t expiry = Long("hourly_remove_ads");
  Kill();
  LaunchAt(expiry - 2 * Day);
  IntoMenu();
  Do("await PrepaidNoAdsExpiredPopup/viewWillExpire");
  EXPECT_EQ(TextOf("viewWillExpire/pill/textTimeLeft").rfind("1d 23h", 0), 0u);
  EXPECT_EQ(Long("notif_hourly_remove_ads_will_expired_in_1d"), 0);

  Sleep(25 * Hour);
  // Under a day: a clock, 22:59 and some seconds.
  EXPECT_EQ(TextOf("viewWillExpire/pill/textTimeLeft").rfind("22:59:", 0), 0u)
      << TextOf("viewWillExpire/pill/textTimeLeft");
  EXPECT_GE(Long("notif_hourly_remove_ads_will_expired_in_1d"), expiry - Day)
      << "the last day's reminder counts as shown once the countdown has passed into it";
}

// ---- The rotation and live-ops run the same event

TEST_P(ClocksJourney, TheRotationNeverCutsShortTheSummerThatLiveOpsRuns) {
  // Live-ops runs Summer from 25 May to 17 June; the rotation's June Summer ends on 14 June.
  LaunchAt(On(6, 1, 12), {"--config", Preset("premium"), "--config", Preset("summer")});
  IntoMenu();
  Do("await eventBanner_summer");
  Do({"clock " + std::to_string(On(6, 14, 12, 0, 20) - On(6, 1, 12)), "step 2"});
  EXPECT_EQ(
      TextOf("eventBanner_summer/stack/button/stack/card/row/column/rectBoardTimer/durationText"),
      "3d 11h");
  Do({"tap eventBanner_summer/stack/button/stack/card/row/column/stack/rectButtonPlay"});
  EXPECT_EQ(Do("ready")["scene"].Text(), "GameSummer");
}

// ---- An event ends in the running game

/// Everything that shows a running event goes within a second of its end: a second before it all
/// shows, a second after none of it does.
TEST_P(ClocksJourney, AtTheEndOfAnEventEverythingThatShowsItGoesWithinASecond) {
  struct Case {
    std::string_view what;
    std::vector<std::string> options;
    /// When the game first runs; a rotated event starts then.
    int64_t firstLaunch;
    /// The event's last second. A rotated event's is 13 days after the rotation started it;
    /// live-ops' is the last of its last day.
    std::optional<int64_t> liveOpsEnd;
    std::vector<std::string_view> shown;
    /// Where it is watched, after the menu's start-up popups: the menu itself when empty.
    std::vector<std::string> into = {};
    /// A countdown that, a second before the end, must read a few seconds at most.
    std::string_view countdown = {};
  };
  // Live-ops' Summer in May, when the rotation runs nothing that could join it.
  const std::string summer = ConfigFile(fmt::format(
      R"({{"liveOps": {{"gameConfiguration": {{"tleSummerStart": {}, "tleSummerEnd": {}}}}}}})",
      On(5, 1), On(5, 20)));
  const std::string premium = Preset("premium");
  const std::vector<Case> cases = {
      {"the rotation's Summer in the menu",
       {"--config", premium},
       On(6, 1, 12),
       std::nullopt,
       {"eventBanner_summer/stack/button"}},
      {"live-ops' Summer in the menu",
       {"--config", premium, "--config", summer},
       On(5, 10, 12),
       On(5, 20, 23, 59, 59),
       {"eventBanner_summer/stack/button", "goButtonGreen/buttonAction"}},
      {"the rotation's Lunar in the menu",
       {"--config", premium},
       On(1, 2, 12),
       std::nullopt,
       {"eventBanner_lunar/stack/button"}},
      {"the rotation's Lunar in a level",
       {"--config", premium},
       On(1, 2, 12),
       std::nullopt,
       {"buttonFloatingLunar/buttonSelect"},
       {"open main 4", "ready", "step 1"},
       "buttonFloatingLunar/buttonSelect/body/stack/stack/goCountdown/textTime"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    LaunchAt(each.firstLaunch, each.options);
    Do({"ready", "set level_main_1 1", "set level_main_2 1", "set level_main_3 1", "pause"});
    const int64_t ends =
        each.liveOpsEnd.value_or(Long("active_offline_event_start_date_timestamp") + 13 * Day);
    ASSERT_GT(ends, each.firstLaunch);
    Kill();
    LaunchAt(ends - 30, each.options);
    IntoMenu();
    // The start-up popups of a returning player.
    for (const char* away : {"SummerAnnouncementPopup/safeArea/window/buttonClose",
                             "LunarAnnouncementPopup/safeArea/window/buttonClose",
                             "CollectionEventPopup/safeArea/window/buttonClose"}) {
      if (FindWidget(away)) Do({fmt::format("tap {}", away), "step 1"});
    }
    if (each.liveOpsEnd) {
      Do({"tap buttonNews", "step 1"});
    }
    for (const std::string& command : each.into) Do(command);
    const double now = Do("clock 0")["server"].Double();
    ASSERT_LT(now, static_cast<double>(ends - 2)) << "too late to watch the end";
    Do(fmt::format("step {}", static_cast<double>(ends - 1) - now));
    for (const std::string_view widget : each.shown) {
      EXPECT_TRUE(FindWidget(widget).has_value()) << widget << " a second before the end";
    }
    if (!each.countdown.empty()) {
      EXPECT_THAT(TextOf(each.countdown), testing::StartsWith("00:00:0"))
          << "it counts down to the end that it shows";
    }
    // A second after the end of the last second, and a frame or two for the steps' rounding.
    Do("step 2.05");
    for (const std::string_view widget : each.shown) {
      EXPECT_FALSE(FindWidget(widget).has_value()) << widget << " a second after the end";
    }
    Kill();
    files.Remove(DevicePath());
  }
}

// ---- The phone's time zone

TEST_P(ClocksJourney, TheRotationHandsOverAtTheServersMonthEndWhateverTheZone) {
  LaunchAt(On(5, 31, 23, 59, 30), {"--config", Preset("premium")});
  Do({"ready", "step 5"});
  EXPECT_EQ(Get("active_offline_event_month"), "5");
  EXPECT_EQ(Get("active_offline_event_type"), "0") << "May runs no event";
  Do("step 40");
  EXPECT_EQ(Get("active_offline_event_month"), "6");
  EXPECT_EQ(Get("active_offline_event_type"), "6");
  const int64_t start = Long("active_offline_event_start_date_timestamp");
  EXPECT_GE(start, On(6, 1));
  EXPECT_LE(start, On(6, 1, 0, 0, 2));
}

TEST_P(ClocksJourney, TheDailyCalendarTurnsItsDayAtUtcMidnight) {
  const int64_t today = On(5, 31) / Day;
  LaunchAt(On(5, 31, 23, 59, 20));
  Do({"ready", "tap buttonHome", "step 1", "ready", "open daily 1", "ready"});
  EXPECT_EQ(Long("dc_elapsedday"), today) << "the local date is another day at both zones";
  Do({"tap buttonHome", "step 1", "ready", "step 40", "open daily 1", "ready"});
  EXPECT_EQ(Long("dc_elapsedday"), today + 1);
}

TEST_P(ClocksJourney, TheLoginRewardIsDueADayAfterTheLastClaimNotAtLocalMidnight) {
  // An hour before the phone's own midnight at the end of May.
  const int64_t claimed = On(6, 1) - std::llround(Zone() * Hour) - Hour;
  LaunchAt(claimed, {"--config", Preset("premium")});
  IntoMenu();
  Kill();
  for (const int64_t later : {2 * Hour, Day - Minute}) {
    LaunchAt(claimed + later, {"--config", Preset("premium")});
    if (Do("ready")["scene"].Text() == "Game") Do({"tap buttonHome", "step 1", "ready"});
    Do("step 2");
    EXPECT_FALSE(FindWidget("buttonClaim_Green").has_value()) << later << " s after the claim";
    Kill();
  }
  LaunchAt(claimed + Day + Minute, {"--config", Preset("premium")});
  if (Do("ready")["scene"].Text() == "Game") Do({"tap buttonHome", "step 1", "ready"});
  Do("step 2");
  EXPECT_TRUE(FindWidget("buttonClaim_Green").has_value());
}

TEST_P(ClocksJourney, NotificationsArePlannedInTheLocalTimeOfTheirMoment) {
  const auto scheduled = [this] {
    std::vector<std::pair<std::string, std::string>> planned;
    for (const JsonReader& line : Journal("notifications", "schedule")) {
      planned.emplace_back(line["data"]["text"].Text(), line["data"]["fire_time"].Text());
    }
    return planned;
  };
  // Live-ops' Summer ends at the last second of 17 June, UTC; its end reminder is due three days
  // before that.
  LaunchAt(On(6, 10, 12), {"--config", Preset("summer")});
  Do({"ready", "step 2", "pause"});
  const auto planned = scheduled();
  const auto endReminder =
      std::ranges::find(planned, std::string("Only 3 days left to finish Summer Holiday!"),
                        &std::pair<std::string, std::string>::first);
  ASSERT_NE(endReminder, planned.end());
  EXPECT_EQ(endReminder->second, LocalText(On(6, 14, 23, 59, 59), Zone()));
  // The day's reminders count a day at a time from the launch, on the phone's clock.
  EXPECT_EQ(planned.front().second.substr(0, 16), LocalText(On(6, 11, 12), Zone()).substr(0, 16));
  Kill();

  // A reminder's text follows the event that runs at its moment, whatever the clock face reads.
  for (const int64_t left : {Hour * 4, -Hour * 4}) {
    // The first reminder comes a day after the launch, `left` before the end of the Summer.
    const int64_t launch = On(6, 18) - left - Day;
    LaunchAt(launch, {"--config", Preset("summer")});
    const size_t before = Journal("notifications", "schedule").size();
    Do({"ready", "step 2", "pause"});
    const std::vector<JsonReader> now = Journal("notifications", "schedule");
    ASSERT_GT(now.size(), before);
    const std::string first = now[before]["data"]["text"].Text();
    const bool isSummer = first == "The sun is out and the beach is half empty!" ||
                          first == "Cool off with a few summer stickers.";
    EXPECT_EQ(isSummer, left > 0) << first << " at " << LocalText(launch + Day, Zone());
    Kill();
  }
}

INSTANTIATE_TEST_SUITE_P(Zones, ClocksJourney, testing::Values(0.0, -8.0, 14.0),
                         [](const testing::TestParamInfo<double>& info) {
                           if (info.param == 0) return std::string("Utc");
                           return fmt::format("Utc{}{}", info.param < 0 ? "Minus" : "Plus",
                                              std::abs(info.param));
                         });

}  // namespace
}  // namespace peel
