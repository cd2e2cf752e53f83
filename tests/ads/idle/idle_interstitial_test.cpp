#include <fmt/core.h>
#include <gtest/gtest.h>

#include "ads/idle/idle_interstitial_ad_controller.h"
#include "core/player/user_data.h"
#include "engine/input/input.h"
#include "support/game_test.h"

namespace peel {
namespace {

/// The menu with no quiet time before interstitials and none between them.
class IdleInterstitialTest : public GameTest {
 protected:
  void OpenMenu(int idleSeconds, int subscriptionEnabled = 0) {
    Boot(fmt::format(R"({{"hub": {{"interstitialStartTimer": 0, "interstitialTimer": 0}},
        "liveOps": {{"gameConfiguration": {{"linearFtue": 0, "idleInterstitialTimer": {},
        "subscriptionEnabled": {}}}}}}})",
                     idleSeconds, subscriptionEnabled));
    LoadingController::Instance()->SceneTransition(World::Get().ActiveScene().Name(), "Menu");
    RunUntilUncovered();
  }

  size_t IdleAdsShown() {
    size_t count = 0;
    for (const JsonReader& shown : Journaled("ads", "shown")) {
      count += shown["placement"].Text() == IdleInterstitialAdController::PlacementMenu;
    }
    return count;
  }
};

TEST_F(IdleInterstitialTest, TheMenuShowsOneAfterTheIdleTimeAndCountsIt) {
  OpenMenu(30);
  const int watched = UserData::InterstitialCount();
  RunSeconds(31);
  EXPECT_EQ(IdleAdsShown(), 0u) << "the overlay comes first";
  RunSeconds(3);
  EXPECT_EQ(IdleAdsShown(), 1u);
  RunSeconds(3);
  EXPECT_EQ(UserData::InterstitialCount(), watched + 1);
  // The next one waits for the full idle time again.
  RunSeconds(20);
  EXPECT_EQ(IdleAdsShown(), 1u);
}

TEST_F(IdleInterstitialTest, AHeldTouchKeepsTheTimerFull) {
  OpenMenu(30);
  Input::Get().QueuePress({5, 5}, 0);
  RunSeconds(40);
  EXPECT_EQ(IdleAdsShown(), 0u);
  Input::Get().QueueRelease(0);
  RunSeconds(33);
  EXPECT_EQ(IdleAdsShown(), 1u);
}

class IdleInterstitialOffTest : public IdleInterstitialTest,
                                public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(IdleInterstitialOffTest, NoneWhenOffOrWithMemberships) {
  OpenMenu(GetParam().first, GetParam().second);
  RunSeconds(80);
  EXPECT_EQ(IdleAdsShown(), 0u);
}

// The idle time and whether memberships are on.
INSTANTIATE_TEST_SUITE_P(Cases, IdleInterstitialOffTest,
                         testing::Values(std::pair{0, 0}, std::pair{-5, 0}, std::pair{30, 1}));

}  // namespace
}  // namespace peel
