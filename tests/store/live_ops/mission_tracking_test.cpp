#include <gmock/gmock.h>

#include "core/player/user_data.h"
#include "shell/tib_controller.h"
#include "store/live_ops/balancy_manager.h"
#include "store/live_ops/balancy_profile.h"
#include "support/game_test.h"

namespace peel {
namespace {

class MissionTrackingTest : public GameTest {
 protected:
  static BalancyManager& Manager() { return *BalancyManager::Instance(); }

  /// Boots with the collection event running, as the rotation has it first.
  void BootWithCollectionEvent() {
    Boot();
    BalancyProfile::SetLevel(5);
    RunFrames();
    ASSERT_TRUE(Manager().OfferGroupService().CurrentOfferGroupInfo()->group->AsCollectionEvent());
  }

  /// Each mission event of that name, as "event id step".
  std::vector<std::string> Missions(std::string_view missionName) {
    std::vector<std::string> sent;
    for (const std::string_view event :
         {"mission_started", "mission_failed", "mission_abandoned"}) {
      for (const JsonReader& data : Journaled("analytics", event)) {
        if (data["mission_name"].Text() != missionName) continue;
        sent.push_back(std::string(event) + " " + data["mission_id"].Text() + " " +
                       std::to_string(data["additional_data"]["live_ops_data"]["step"].Int()) +
                       " " + std::to_string(data["mission_attempt"].IntOr(-1)));
      }
    }
    return sent;
  }

  static void SetCounts(int collectionEvent, int progressiveOffer) {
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

  Manager().UpdateOfferGroups();
  RunFrames();
  EXPECT_EQ(Missions("tle_collection_v1").size(), 1u);

  BalancyManager::SetTLEMissionCounter(3);
  BalancyManager::SetTLEMissionStep(2);
  SetCounts(5, 0);
  Manager().UpdateOfferGroups();
  RunFrames();
  EXPECT_THAT(Missions("tle_collection_v1"),
              testing::ElementsAre("mission_started 1 0 -1", "mission_started 5 0 -1",
                                   "mission_failed 4 2 -1"));
  EXPECT_EQ(BalancyManager::TLEMissionCounter(), 5);
  EXPECT_EQ(BalancyManager::TLEMissionStep(), 0);
}

TEST_F(MissionTrackingTest, TheCollectionEventsProgressIsSavedOnlyWhileOneRuns) {
  BootWithCollectionEvent();
  UserData::ConsumeKeys(30);
  BalancyManager::SetTLEMissionStep(1);
  TibController::Instance()->SaveProgress();
  const TLEProgressInfoWithMissionId saved = UserData::LoadTLEProgressWithMissionId();
  EXPECT_EQ(saved.progressAmount, 30);
  EXPECT_EQ(saved.missionID, 1);
  EXPECT_EQ(saved.step, 1);

  // Without a collection event the record keeps the last one's values.
  Manager().OfferGroupService().UpdateOffers({});
  BalancyManager::SetTLEMissionStep(2);
  TibController::Instance()->SaveProgress();
  EXPECT_EQ(UserData::LoadTLEProgressWithMissionId().step, 1);
}

TEST_F(MissionTrackingTest, ALadderCountsAttemptsAndANewLadderStartsAfresh) {
  BootWithCollectionEvent();
  SetCounts(1, 4);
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
  Manager().RefreshTLOMissionStep();
  EXPECT_EQ(BalancyManager::TLOMissionStep(), 2);
  EXPECT_TRUE(BalancyManager::TLOMissionCompleted());
  SetCounts(1, 5);
  Manager().RefreshTLOMissionStep();
  EXPECT_EQ(BalancyManager::TLOMissionStep(), 0);
  EXPECT_EQ(BalancyManager::TLOMissionCounter(), 5);
  EXPECT_FALSE(BalancyManager::TLOMissionCompleted());
  EXPECT_EQ(BalancyManager::TLOMissionAttempt(), 2);
}

TEST_F(MissionTrackingTest, NothingIsSentOrChangedBeforeTheProfileArrives) {
  Launch();
  services->SetMode("liveops", "fail");
  RunUntilUncovered();
  ASSERT_FALSE(Manager().IsProfileReady());
  Manager().TrackTLOMissionStart();
  Manager().TrackTLEMissionStartAndFailed();
  RunSeconds(1);
  EXPECT_EQ(BalancyManager::TLOMissionAttempt(), 0);
  EXPECT_TRUE(Missions("tlo_progression_v1").empty());

  services->SetMode("liveops", "ok");
  RunSeconds(1);
  ASSERT_TRUE(Manager().IsProfileReady());
  EXPECT_EQ(BalancyManager::TLOMissionAttempt(), 1);
}

}  // namespace
}  // namespace peel
