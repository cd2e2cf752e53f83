/*
 * Checks the mission events sent to analytics for the collection event and for the ladder,
 * together with the progress kept in the save. The profile's counts serve as mission ids, so a
 * test can start a new mission by changing a count and refreshing. Journal entries are flattened
 * into short strings, which lets one comparison cover id, step and attempt. Other tests buy steps
 * through the purchase service and check that counter, saved record and sent events agree.
 */
#include <gmock/gmock.h>

#include "core/player/user_data.h"
#include "shell/tib_controller.h"
#include "store/live_ops/balancy_manager.h"
#include "store/live_ops/balancy_profile.h"
#include "support/purchase_test.h"

namespace peel {
namespace {

class MissionTrackingTest : public PurchaseTest {
 protected:
  static BalancyManager& Manager() { return *BalancyManager::Instance(); }

  /// Boots with the collection event running, as the rotation has it first.
  void BootWithCollectionEvent() {
    Boot();
    BalancyProfile::SetLevel(5);
    RunFrames();
    ASSERT_TRUE(Manager().OfferGroupService().CurrentOfferGroupInfo()->group->AsCollectionEvent());
  }

  /// Each mission event of that name, as "event id step attempt", grouped by event.
  std::vector<std::string> Missions(std::string_view missionName) {
    // The outer loop goes over event names, so the result is ordered by kind and not by time. A
    // start always stands before a failure, whichever was sent first.
    std::vector<std::string> sent;
    for (const std::string_view event : {"mission_started", "mission_step", "mission_completed",
                                         "mission_failed", "mission_abandoned"}) {
      for (const JsonReader& data : Journaled("analytics", event)) {
        if (data["mission_name"].Text() != missionName) continue;
        // "mission_started 4 0 2" reads as mission 4, step 0, second attempt. An event without an
        // attempt shows -1, as the collection event's do.
        sent.push_back(std::string(event) + " " + data["mission_id"].Text() + " " +
                       std::to_string(data["additional_data"]["live_ops_data"]["step"].Int()) +
                       " " + std::to_string(data["mission_attempt"].IntOr(-1)));
      }
    }
    return sent;
  }

  static BalancyPurchaseService& Service() { return Manager().PurchaseService(); }

  /// The rotation opens with the collection event, and the ladder follows it after a rest.
  OfferGroupInfo BootIntoLadder() {
    Boot();
    BalancyProfile::SetLevel(5);
    RunFrames();
    services->GetServerClock().Shift(TimeSpan::FromHours(24 * 5));
    RunSeconds(2);
    return Manager().OfferGroupService().CurrentOfferGroupInfo().value();
  }

  // A step without a transaction still takes its place in the list, so the index matches the order
  // in which steps were sent.
  std::vector<std::string> TransactionIds() {
    std::vector<std::string> ids;
    for (const JsonReader& data : Journaled("analytics", "mission_step")) {
      ids.push_back(data["additional_data"]["live_ops_data"]["transaction_id"].TextOr(""));
    }
    return ids;
  }

  static void SetCounts(int collectionEvent, int progressiveOffer) {
    // The counts are written straight into the profile. Nothing is sent until a test calls a
    // refresh or a tracking method.
    Manager().EditProfile([&](Profile& profile) {
      profile.events.collectionEventCount = collectionEvent;
      profile.events.progressiveOfferCount = progressiveOffer;
    });
  }
};

TEST_F(MissionTrackingTest, ACollectionEventIsStartedOnceAndAChangeFailsThePreviousOne) {
  BootWithCollectionEvent();
  EXPECT_THAT(Missions("tle_collection_v1"), testing::ElementsAre("mission_started 1 0 -1"));
  EXPECT_EQ(BalancyManager::TLEMissionCounter(), 1);

  // The count is unchanged, so a refresh must not send a second start.
  Manager().UpdateOfferGroups();
  RunFrames();
  EXPECT_EQ(Missions("tle_collection_v1").size(), 1u);

  // The stored counter is 3 while the profile will say 5. The failure is reported for 5 - 1 = 4,
  // not for the stored 3, and carries the stored step 2.
  BalancyManager::SetTLEMissionCounter(3);
  BalancyManager::SetTLEMissionStep(2);
  SetCounts(5, 0);
  Manager().UpdateOfferGroups();
  RunFrames();
  EXPECT_THAT(Missions("tle_collection_v1"),
              testing::ElementsAre("mission_started 1 0 -1", "mission_started 5 0 -1",
                                   "mission_failed 4 2 -1"));
  // The new mission's id is stored and its step starts from 0, after the old step has gone into
  // the failure.
  EXPECT_EQ(BalancyManager::TLEMissionCounter(), 5);
  EXPECT_EQ(BalancyManager::TLEMissionStep(), 0);
}

TEST_F(MissionTrackingTest, TheCollectionEventsProgressIsSavedOnlyWhileOneRuns) {
  BootWithCollectionEvent();
  // Keys spent during the event are its progress, so 30 of them give an amount of 30.
  UserData::ConsumeKeys(30);
  BalancyManager::SetTLEMissionStep(1);
  TibController::Instance()->SaveProgress();
  const TLEProgressInfoWithMissionId saved = UserData::LoadTLEProgressWithMissionId();
  EXPECT_EQ(saved.progressAmount, 30);
  EXPECT_EQ(saved.missionID, 1);
  EXPECT_EQ(saved.step, 1);

  // Without a collection event the record keeps the last one's values.
  Manager().OfferGroupService().UpdateOffers({});
  // This step must not reach the record: the save below runs with no offer group, and the stored
  // step stays 1.
  BalancyManager::SetTLEMissionStep(2);
  TibController::Instance()->SaveProgress();
  EXPECT_EQ(UserData::LoadTLEProgressWithMissionId().step, 1);
}

TEST_F(MissionTrackingTest, ALadderCountsAttemptsAndANewLadderStartsAfresh) {
  BootWithCollectionEvent();
  SetCounts(1, 4);
  // Each start counts as a new attempt, so two calls give 1 and 2. The abandonment reports the
  // running attempt, 2, without counting another.
  Manager().TrackTLOMissionStart();
  Manager().TrackTLOMissionStart();
  BalancyManager::SetTLOMissionStep(2);
  Manager().TrackTLOMissionAbandoned();
  EXPECT_THAT(Missions("tlo_progression_v1"),
              testing::ElementsAre("mission_started 4 0 1", "mission_started 4 0 2",
                                   "mission_abandoned 4 2 2"));

  // A completed ladder must not silence the next one's abandonment.
  BalancyManager::SetTLOMissionCounter(4);
  BalancyManager::SetTLOMissionCompleted(true);
  // The counter equals the profile's count, so the ladder is the same one and keeps its step and
  // completed mark.
  Manager().RefreshTLOMissionStep();
  EXPECT_EQ(BalancyManager::TLOMissionStep(), 2);
  EXPECT_TRUE(BalancyManager::TLOMissionCompleted());
  SetCounts(1, 5);
  // Now 5 differs from the stored 4: the step returns to 0, the mark is cleared and the new id is
  // stored.
  Manager().RefreshTLOMissionStep();
  EXPECT_EQ(BalancyManager::TLOMissionStep(), 0);
  EXPECT_EQ(BalancyManager::TLOMissionCounter(), 5);
  EXPECT_FALSE(BalancyManager::TLOMissionCompleted());
  // The refresh leaves the attempts as they were. Only the two starts above counted.
  EXPECT_EQ(BalancyManager::TLOMissionAttempt(), 2);
}

TEST_F(MissionTrackingTest, EachLadderStepIsReportedAndKeptUntilTheLastEndsIt) {
  const OfferGroupInfo ladder = BootIntoLadder();
  ASSERT_TRUE(ladder.group->AsProgressiveOffer());
  const std::vector<StoreItem>& steps = ladder.group->storeItems;
  ASSERT_EQ(steps.size(), 5u);
  // Read from the profile, since the record must carry the same id as the events.
  const int id = Manager().GetProfile()->events.progressiveOfferCount;

  Service().PurchaseOffer(ladder, steps[0]);
  TLOProgressInfoWithMissionId saved = UserData::LoadTLOProgressInfoWithMissionID();
  // The free step is recorded within the call, and the record has an expiry that is still ahead.
  EXPECT_EQ(saved.step, 1);
  EXPECT_EQ(saved.missionID, id);
  EXPECT_GT(saved.expiredTimestamp, LiveOps::Get().ServerTime());

  Service().PurchaseOffer(ladder, steps[1]);
  // This step costs money, so the sheet must be answered before anything is recorded.
  RunFrames(2);
  TapOverlay("TestStore", "buttonBuy");
  RunSeconds(1.5);
  EXPECT_EQ(UserData::LoadTLOProgressInfoWithMissionID().step, 2);
  const std::vector<std::string> transactions = TransactionIds();
  ASSERT_EQ(transactions.size(), 2u);
  // The free step has no store transaction to name, while the paid one must name its own.
  EXPECT_EQ(transactions[0], "");
  EXPECT_NE(transactions[1], "");

  // The third step keeps the record; the last step ends the ladder and keeps none.
  Service().PurchaseOffer(ladder, steps[2]);
  EXPECT_EQ(BalancyManager::TLOMissionStep(), 3);
  EXPECT_EQ(UserData::LoadTLOProgressInfoWithMissionID().step, 3);
  // The no-ads hours that it paid are the step's reward.
  const JsonReader noAdsStep = Journaled("analytics", "mission_step").back();
  EXPECT_EQ(noAdsStep["reward"]["reward_name"].Text(), "tlo_mission_step_3");
  EXPECT_THAT(noAdsStep["reward"].Dump(), testing::HasSubstr("hourly_no_ads"));
  // As if the fourth were paid too: a step that the device holds is not paid again.
  BalancyManager::SetTLOMissionStep(4);
  // Counter and saved record are moved to 4 together, so that both say the third step is behind
  // the player.
  UserData::SetTLOProgressInfoWithMissionId({.step = 4, .missionID = id});
  const int keys = UserData::Keys();
  // Step 3 is already held: the call pays no keys and does not turn the counter back.
  Service().PurchaseOffer(ladder, steps[2]);
  EXPECT_EQ(BalancyManager::TLOMissionStep(), 4);
  EXPECT_EQ(UserData::Keys(), keys);
  Service().PurchaseOffer(ladder, steps[4]);
  EXPECT_EQ(BalancyManager::TLOMissionStep(), 5);
  EXPECT_TRUE(BalancyManager::TLOMissionCompleted());
  // The counter has reached 5, but the record still shows the 4 written above, because the closing
  // step stores none.
  EXPECT_EQ(UserData::LoadTLOProgressInfoWithMissionID().step, 4);
  const std::vector<JsonReader> completed = Journaled("analytics", "mission_completed");
  // The last step is reported as a completion that carries its own step number and reward.
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_EQ(completed[0]["additional_data"]["live_ops_data"]["step"].Int(), 5);
  EXPECT_EQ(completed[0]["reward"]["reward_name"].Text(), "tlo_mission_step_5");
}

TEST_F(MissionTrackingTest, AClaimedChestKeepsTheEventsProgressAndTheLastCompletesIt) {
  BootWithCollectionEvent();
  const OfferGroupInfo event = Manager().OfferGroupService().CurrentOfferGroupInfo().value();
  UserData::ConsumeKeys(30);
  Service().PurchaseOffer(event, event.group->storeItems[0]);
  // The raw text is compared, so a renamed or reordered field would fail here even if loading
  // still worked.
  EXPECT_EQ(SecurePrefs::GetString("tle_progress_info_with_mission_id"),
            R"({"progressAmount":30,"missionID":1,"step":1})");
  // Claiming does not spend the progress: the balance is still 30, and the second chest is claimed
  // from the same keys.
  EXPECT_EQ(BalancyProfile::GetCollectionEventBalance(), 30);
  Service().PurchaseOffer(event, event.group->storeItems[1]);
  EXPECT_EQ(UserData::LoadTLEProgressWithMissionId().step, 2);

  // 30 + 70 brings the progress to 100 for the last chest.
  UserData::ConsumeKeys(70);
  Service().PurchaseOffer(event, event.group->storeItems[2]);
  EXPECT_EQ(BalancyManager::TLEMissionStep(), 3);
  // The last chest keeps no record of its own; the save that follows the payout records the step.
  EXPECT_EQ(UserData::LoadTLEProgressWithMissionId().step, 3);
  // The last chest sends a completion with step 3 and no ordinary step event besides.
  EXPECT_THAT(Missions("tle_collection_v1"),
              testing::ElementsAre("mission_started 1 0 -1", "mission_step 1 1 -1",
                                   "mission_step 1 2 -1", "mission_completed 1 3 -1"));
}

TEST_F(MissionTrackingTest, NothingIsSentOrChangedBeforeTheProfileArrives) {
  Launch();
  // Set between launch and the end of loading, so that the profile fails to arrive.
  services->SetMode("liveops", "fail");
  RunUntilUncovered();
  ASSERT_FALSE(Manager().IsProfileReady());
  Manager().TrackTLOMissionStart();
  Manager().TrackTLEMissionStartAndFailed();
  RunSeconds(1);
  // Both tracking calls did nothing: a start without a profile must not use up an attempt, as it
  // would have no id to report.
  EXPECT_EQ(BalancyManager::TLOMissionAttempt(), 0);
  EXPECT_TRUE(Missions("tlo_progression_v1").empty());

  services->SetMode("liveops", "ok");
  RunSeconds(1);
  ASSERT_TRUE(Manager().IsProfileReady());
  // Once the service answers, the ladder's first attempt is counted with no further call from the
  // test.
  EXPECT_EQ(BalancyManager::TLOMissionAttempt(), 1);
}

}  // namespace
}  // namespace peel
