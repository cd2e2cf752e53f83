/*
 * Checks the seasonal events' windows, milestone targets, reminders, mission reports and rewards
 * without opening a level. Most tests give summer a window through remote variables, let its
 * controller set itself up again, and then move the server clock or call the controller directly.
 * Results are read from the controller, from SecurePrefs and from the journal of notifications and
 * analytics. The journal keeps growing during a test, so counts are taken by position or by
 * mission name.
 */
#include "events/seasonal/event_controller.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/levels/level_metadata.h"
#include "core/save/remote_vars.h"
#include "core/save/secure_prefs.h"
#include "engine/base/json_reader.h"
#include "engine/scene/world.h"
#include "events/event_controller_helper.h"
#include "shell/app_controller.h"
#include "shell/notifications/push_notification_controller.h"
#include "store/no_ads/start_no_ads_controller.h"
#include "support/events_test.h"

namespace peel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using enum LevelEventType;

// Dereferences the lookup, so it suits only types that have a controller; Advent has none and
// answers null.
EventController& Event(LevelEventType type) {
  return *EventControllerHelper::Instance()->GetController(type);
}

DateTime June(int day, int hour = 0) { return DateTime::FromDate(2026, 6, day, hour); }

// The variables must be set before SetupEnabled(), which takes the window from them. The answer is
// the one summer controller, so a reference kept from an earlier call sees the later window too.
EventController& RunSummer(DateTime start, DateTime end) {
  RemoteVars::ForceSet("tleSummerStart", start.UnixSeconds());
  RemoteVars::ForceSet("tleSummerEnd", end.UnixSeconds());
  Event(Summer).SetupEnabled();
  return Event(Summer);
}

using SeasonalEventTest = EventsTest;

TEST_F(SeasonalEventTest, EveryEventHasItsOwnBookAndLiveOpsEnablesOnlyThoseWithAWindow) {
  const auto& events = EventControllerHelper::Instance()->EventDataList();
  ASSERT_EQ(events.size(), 13u);
  for (const Ref<EventController>& event : events) {
    SCOPED_TRACE(event->GameSceneName());
    EXPECT_EQ(event->EventMetadata().levelEventType, event->Type());
    EXPECT_EQ(event->StartDateYear(), event->StartEventYear());
    // Relies on the order of the enum: the types up to Earth have a window here, the later ones do
    // not.
    EXPECT_EQ(event->IsEnabled(), event->Type() <= Earth);
    EXPECT_TRUE(event->RemoteVarsStart().empty() || RemoteVars::Has(event->RemoteVarsStart()));

    const std::vector<int> targets = event->RewardTargetPoints();
    // Looks for a neighbour that is equal or smaller; finding none means that the targets rise
    // strictly.
    EXPECT_EQ(std::ranges::adjacent_find(targets, std::greater_equal()), targets.end());
    EXPECT_EQ(targets.back(), event->EventMetadata().stickerCount);
  }
  EXPECT_FALSE(EventControllerHelper::Instance()->GetController(Advent));
}

// Makes an inherited member callable from the test.
struct TargetTable : EventRewards {
  explicit TargetTable(const JsonReader& milestones) : EventRewards(milestones) {}
  using EventRewards::TargetPointsOf;
};

// The level's bar divides by the stickers between two milestones, so a table that makes two of
// them equal, or never reaches the finished book, is refused as the events load.
TEST_F(SeasonalEventTest, TheTenTargetsRiseToTheWholeBookOrTheEventIsRefused) {
  const JsonReader table = JsonReader::LoadContent("events/seasonal.json");
  // Shares are rounded up. With the percentages that load() first gets below, 12% of 60 is 7.2 and
  // gives 8, and 62% of 11 is 6.82 and gives 7. Even 11 stickers therefore keep ten different
  // targets.
  EXPECT_THAT(TargetTable(table["milestones"]).TargetPointsOf(60),
              ElementsAre(3, 8, 12, 18, 24, 30, 38, 45, 53, 60));
  EXPECT_THAT(TargetTable(table["milestones"]).TargetPointsOf(11),
              ElementsAre(1, 2, 3, 4, 5, 6, 7, 9, 10, 11));

  // Overwrites the percentages in a copy of the content and builds a summer controller from it, so
  // a bad table throws out of this call. The type is asserted because the event is picked by its
  // position.
  const auto load = [&](std::vector<int> percents) {
    Json data = table.Raw();
    Json& steps = data["milestones"]["steps"];
    for (size_t step = 0; step < percents.size(); ++step) steps[step]["percent"] = percents[step];
    // Parsed again under the content's own name, which the error message is expected to contain.
    const JsonReader patched = JsonReader::Parse(data.dump(), "events/seasonal.json");
    const JsonReader summer = patched["events"].Items()[4];
    ASSERT_EQ(summer["type"].Text(), "Summer");
    World::Get().ActiveScene().AddChild("summer").Add<EventController>(summer,
                                                                       patched["milestones"]);
  };
  EXPECT_NO_THROW(load({5, 12, 20, 30, 40, 50, 62, 75, 88, 100}));
  EXPECT_THAT(
      [&] {
        // For 30 stickers, 1% is 0.3 and 2% is 0.6; both round up to 1, so two milestones would
        // coincide.
        load({1, 2, 3, 4, 5, 6, 7, 8, 9, 100});
      },
      ThrowsMessage<DataError>(
          AllOf(HasSubstr("events/seasonal.json"), HasSubstr("level"), HasSubstr("too few"))));
  EXPECT_THAT(
      [&] {
        load({5, 12, 20, 30, 40, 50, 62, 75, 88, 95});
      },
      ThrowsMessage<DataError>(HasSubstr("percent must be 100")));
}

TEST_F(SeasonalEventTest, ARemoteWindowCoversWholeDaysOfTheServersClock) {
  const EventController& summer = RunSummer(June(3, 11), June(9, 20));
  // The device date lies inside the window while the server's lies before it, so "incoming" can
  // come only from the server's clock.
  SetDeviceDate(June(5));
  SetServerDate(June(2, 23));
  EXPECT_TRUE(summer.IsEventIncoming());
  // The start at 11:00 is widened back to midnight, one hour after 23:00. The end at 20:00
  // likewise stretches to the end of 9 June.
  EXPECT_EQ(summer.GetIncomingSeconds(), 3600);

  SetServerDate(June(3));
  RunSeconds(3);
  EXPECT_EQ(SecurePrefs::GetLong("summer_session_since_event_start_2026"), 1);

  SetServerDate(June(10).AddSeconds(-1));
  EXPECT_TRUE(summer.IsEventOngoing());
  SetServerDate(June(10));
  EXPECT_FALSE(summer.IsEventOngoing());
  EXPECT_TRUE(summer.IsEventEnded());
  EXPECT_EQ(summer.GetEndsInSeconds(), 0);

  // A start of zero switches the event off, and the end that came with it is not taken over: the
  // 9th stays.
  RunSummer(DateTime::UnixEpoch(), June(20));
  EXPECT_FALSE(summer.IsEnabled());
  EXPECT_EQ(summer.EndDate().Day(), 9);
}

TEST_F(SeasonalEventTest, TheWinterHolidaysAreTheRunningOnesOrElseTheNext) {
  // 5 January 2027 still falls in the holidays that began in December 2026. The 9th is past their
  // end on the 8th, so the next ones, of December 2027, are chosen.
  for (const auto& [day, year] : {std::pair{5, 2026}, {9, 2027}}) {
    SetServerDate(DateTime::FromDate(2027, 1, day));
    Event(WinterV2).SetupEnabledByCode();
    EXPECT_EQ(Event(WinterV2).StartDate(), DateTime::FromDate(year, 12, 21));
    EXPECT_EQ(Event(WinterV2).EndDate().Date(), DateTime::FromDate(year + 1, 1, 8));
  }
}

TEST_F(SeasonalEventTest, RemindersAreAttachedOnceAndOnlyTheOfflineRotationDetachesThem) {
  size_t seen = 0;
  // Raises the signal that plans reminders and returns just the lines added since the last call,
  // because the journal is never emptied. The cut keeps month, day, hour and minute, as in "06-03
  // 00:00".
  const auto plannedOnLeaving = [&] {
    PushNotificationController::Instance()->onScheduleCustomNotification.Raise();
    const std::vector<JsonReader> lines = Journaled("notifications", "schedule");
    std::vector<std::string> times;
    for (; seen < lines.size(); ++seen)
      times.push_back(lines[seen]["fire_time"].Text().substr(5, 11));
    return times;
  };

  // Set up twice on purpose: a reminder attached by both calls would be planned twice below.
  RunSummer(June(3), June(12));
  EventController& summer = RunSummer(June(3), June(12));
  EXPECT_THAT(plannedOnLeaving(), ElementsAre("06-03 00:00"));
  // Disabling alone leaves the reminder in place; the second argument is what detaches it.
  summer.SetEnabled(false, false);
  EXPECT_THAT(plannedOnLeaving(), ElementsAre("06-03 00:00"));
  summer.SetEnabled(false, true);
  EXPECT_THAT(plannedOnLeaving(), ElementsAre());

  RunSummer(June(1), June(12));
  RunSummer(June(1), June(12));
  // The start has already come, so the reminder is for the end instead: three days before the last
  // second of 12 June.
  EXPECT_THAT(plannedOnLeaving(), ElementsAre("06-09 23:59"));

  const PushNotificationController& push = *PushNotificationController::Instance();
  EXPECT_NE(push.GetScheduledEventNotifications(June(12)),
            push.GetScheduledEventNotifications(June(13)));
}

TEST_F(SeasonalEventTest, AYearsMissionStartsAndEndsOnceButEveryStepIsReported) {
  EXPECT_EQ(Event(Summer).EventTrackingName(), "tle_summer_v1");
  EXPECT_EQ(Event(WinterV2).EventTrackingName(), "tle_winter_2024");
  EventController& summer = RunSummer(June(1), June(12));
  const auto sent = [&](std::string_view event) {
    return std::ranges::count_if(Journaled("analytics", event), [](const JsonReader& data) {
      return data["mission_name"].Text() == "tle_summer_2026";
    });
  };

  // A mission that has not started cannot fail, so nothing is sent.
  summer.TrackEventMissionFailed();
  EXPECT_EQ(sent("mission_failed"), 0);
  for (int repeat = 0; repeat < 2; ++repeat) {
    summer.TrackEventMissionStart();
    summer.TrackEventCollectReward(3);
    // Saves the count of steps, one more than the index of the reward.
    EXPECT_EQ(SecurePrefs::GetInt("summer_mission_step2026"), 4);
    summer.TrackEventMissionFailed();
  }
  summer.TrackEventCollectReward(9);
  summer.TrackEventCollectReward(9);
  EXPECT_EQ(summer.EventMissionStep(), 10);
  // Start and failure are sent once over both rounds, while reward 3 is reported as a step both
  // times. Reward 9 is the last and counts as the completion, sent once though collected twice.
  EXPECT_THAT((std::vector{sent("mission_started"), sent("mission_step"), sent("mission_failed"),
                           sent("mission_completed")}),
              ElementsAre(1, 2, 1, 1));

  // The mission's progress is kept per year, so next year's window begins with nothing started.
  RunSummer(June(1).AddYears(1), June(12).AddYears(1));
  EXPECT_FALSE(summer.IsEventMissionStarted());
}

TEST_F(SeasonalEventTest, NoAdsMilestonesGiveWayWhileThePlayerSeesNoAds) {
  // Looks the event up afresh on each call, so it can still be used after the second Boot(). It
  // adds up both reward lists.
  const auto noAdsRewards = [] {
    const auto isNoAds = [](const RewardPtr& reward) { return reward->As<RewardHourlyNoAdsSO>(); };
    return std::ranges::count_if(Event(Summer).Rewards(), isNoAds) +
           std::ranges::count_if(Event(Summer).RewardsLinearFtue(), isNoAds);
  };
  StartNoAdsController::Instance()->onStartNoAdsClaimed.Raise();
  EXPECT_EQ(noAdsRewards(), 0);
  StartNoAdsController::Instance()->onStartNoAdsExpired.Raise();
  EXPECT_EQ(noAdsRewards(), 4);

  RewardLifetimeNoAdsSO().Claim();
  EXPECT_EQ(noAdsRewards(), 0);
  // The end of the starter offer must not bring the no-ads rewards back once the player owns no
  // ads for life, nor may a restart.
  StartNoAdsController::Instance()->onStartNoAdsExpired.Raise();
  EXPECT_EQ(noAdsRewards(), 0);
  Boot();
  EXPECT_EQ(noAdsRewards(), 0);
}

}  // namespace
}  // namespace peel
