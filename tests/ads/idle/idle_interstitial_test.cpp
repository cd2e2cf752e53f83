/*
 * Checks the interstitials that appear when a player leaves the menu or a level idle. On the menu
 * an overlay comes first and the ad follows it; in a level the idle timer starts an ad break. The
 * tests run to just before and just after the 30 s limit, then count journaled ads by placement,
 * so ads from elsewhere do not disturb the result. The menu tests set the timers through the boot
 * configuration, the level tests through remote variables forced after booting.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "ads/ad_break/ad_break_controller.h"
#include "ads/ad_break/ad_break_ui.h"
#include "ads/idle/idle_interstitial_ad_controller.h"
#include "core/player/user_data.h"
#include "core/save/remote_vars.h"
#include "engine/input/input.h"
#include "menus/main/main_menu_ui_controller.h"
#include "support/level_test.h"

namespace peel {
namespace {

size_t CountPlacement(const std::vector<JsonReader>& shown, std::string_view placement) {
  return static_cast<size_t>(std::ranges::count_if(
      shown, [placement](const JsonReader& ad) { return ad["placement"].Text() == placement; }));
}

// Searches depth first, the root included, and returns the first match or null. Inactive nodes are
// found as well, which the check for hidden overlay parts relies on.
const Node* FindNamed(const Node& root, std::string_view name) {
  if (root.Name() == name) return &root;
  for (const auto& child : root.Children()) {
    if (const Node* found = FindNamed(*child, name)) return found;
  }
  return nullptr;
}

/// The menu with no quiet time before interstitials and none between them.
class IdleInterstitialTest : public GameTest {
 protected:
  // Doubled braces come out of fmt::format as single ones, so only the two lone pairs are filled,
  // in the order of the arguments.
  void OpenMenu(int idleSeconds, int subscriptionEnabled = 0) {
    Boot(fmt::format(R"({{"hub": {{"interstitialStartTimer": 0, "interstitialTimer": 0}},
        "liveOps": {{"gameConfiguration": {{"linearFtue": 0, "idleInterstitialTimer": {},
        "subscriptionEnabled": {}}}}}}})",
                     idleSeconds, subscriptionEnabled));
    LoadingController::Instance()->SceneTransition(World::Get().ActiveScene().Name(), "Menu");
    RunUntilUncovered();
  }

  size_t IdleAdsShown() {
    return CountPlacement(Journaled("ads", "shown"), IdleInterstitialAdController::PlacementMenu);
  }
  // Needs the menu's controller to exist, so it may be called only after OpenMenu.
  static bool IsOverlayShown() {
    return MainMenuUIController::Instance()->GetAdBreakUI()->IsShown();
  }
};

TEST_F(IdleInterstitialTest, TheMenuShowsOneAfterTheIdleTimeAndCountsIt) {
  OpenMenu(30);
  const int watched = UserData::InterstitialCount();
  EXPECT_FALSE(IsOverlayShown());
  RunSeconds(31);
  EXPECT_EQ(IdleAdsShown(), 0u) << "the overlay comes first";
  ASSERT_TRUE(IsOverlayShown());
  const Node& overlay = MainMenuUIController::Instance()->GetAdBreakUI()->GetNode();
  for (const char* hidden : {"textMotivation", "rewardContent"}) {
    const Node* part = FindNamed(overlay, hidden);
    ASSERT_TRUE(part) << hidden;
    EXPECT_FALSE(part->IsActive()) << hidden;
  }
  RunSeconds(3);
  EXPECT_EQ(IdleAdsShown(), 1u);
  // The view is counted once the ad has run, so the counter is read later than the journal entry.
  RunSeconds(3);
  EXPECT_EQ(UserData::InterstitialCount(), watched + 1);
  EXPECT_FALSE(IsOverlayShown());
  // The next one waits for the full idle time again.
  RunSeconds(20);
  EXPECT_EQ(IdleAdsShown(), 1u);
}

TEST_F(IdleInterstitialTest, TheMenuOverlayGoesAfterThreeSecondsWithNoAd) {
  OpenMenu(30);
  services->SetMode("ads", "displayfail");
  RunSeconds(29);
  // Steps of 0.1 s find the overlay's appearance to within a tenth. The checks then fall about 2.8
  // and 3.2 s after it, on either side of the 3 s. The limit of 50 steps keeps a missing overlay
  // from looping forever.
  for (int tenth = 0; !IsOverlayShown() && tenth < 50; ++tenth) RunSeconds(0.1f);
  ASSERT_TRUE(IsOverlayShown());
  RunSeconds(2.8f);
  EXPECT_TRUE(IsOverlayShown());
  RunSeconds(0.4f);
  EXPECT_FALSE(IsOverlayShown());
}

TEST_F(IdleInterstitialTest, AHeldTouchKeepsTheTimerFull) {
  OpenMenu(30);
  Input::Get().QueuePress({5, 5}, 0);
  RunSeconds(40);
  EXPECT_EQ(IdleAdsShown(), 0u);
  Input::Get().QueueRelease(0);
  // 30 s of idleness from the release and 3 s of overlay before the ad. The 40 s spent holding
  // count for nothing.
  RunSeconds(33);
  EXPECT_EQ(IdleAdsShown(), 1u);
}

class IdleInterstitialOffTest : public IdleInterstitialTest,
                                public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(IdleInterstitialOffTest, NoneWhenOffOrWithMemberships) {
  OpenMenu(GetParam().first, GetParam().second);
  // More than two idle times of 30 s, so an ad that was only delayed would be seen too.
  RunSeconds(80);
  EXPECT_EQ(IdleAdsShown(), 0u);
}

// The idle time and whether memberships are on.
INSTANTIATE_TEST_SUITE_P(Cases, IdleInterstitialOffTest,
                         testing::Values(std::pair{0, 0}, std::pair{-5, 0}, std::pair{30, 1}));

/// A level that has no breaks of its own, for want of stickers placed, left idle for 30 s.
class IdleInLevelTest : public LevelTest {
 protected:
  void SetUp() override {
    Boot(R"({"hub": {"interstitialStartTimer": 0, "interstitialTimer": 5}})");
    // The remote variables are forced after Boot and before the level opens, so that the level
    // starts with them.
    RemoteVars::ForceSet("interstitialMinStickers", "1000");
    RemoteVars::ForceSet("idleInterstitialTimer", "30");
    RemoteVars::ForceSet("interOpenTimerInters", "0");
    AdBreakController::ResetAdBreak();
    Open(LevelMode::Normal, 3);
    // As the change of scene would.
    IdleInterstitialAdController::Instance()->Run();
    RunFrames(2);
  }
  static AdBreakController& Break() { return *AdBreakController::Instance(); }
  size_t IdleBreaksShown() {
    return CountPlacement(Journaled("ads", "shown"), IdleInterstitialAdController::PlacementLevel);
  }
};

TEST_F(IdleInLevelTest, AnIdleLevelGetsAnInterstitialBreakAndThenAFullIdleTime) {
  // The counter is static and may not begin at zero, so the test compares it with its value at the
  // start.
  const int breaks = AdBreakController::AdBreakCounter();
  RunSeconds(29);
  EXPECT_FALSE(Break().IsShowing());
  RunSeconds(1.5f);
  ASSERT_TRUE(Break().IsShowing());
  EXPECT_TRUE(Break().Overlay()->IsShown());
  EXPECT_EQ(AdBreakController::AdBreakCounter(), breaks + 1);
  RunSeconds(6);
  EXPECT_EQ(IdleBreaksShown(), 1u);
  EXPECT_FALSE(Break().IsShowing());
  // The break's end restarted the idle time, so nothing comes for another 30 s.
  RunSeconds(20);
  EXPECT_EQ(AdBreakController::AdBreakCounter(), breaks + 1);
  // 20 + 12 = 32 s since the break was seen to be over, which is past a full idle time.
  RunSeconds(12);
  EXPECT_EQ(AdBreakController::AdBreakCounter(), breaks + 2);
}

TEST_F(IdleInLevelTest, AnExpiryDuringABreakWaitsForItsEndAndStartsNoSecond) {
  RunSeconds(29);
  Break().ShowAdBreakUI(false, "", true);
  // Read after the break was started by hand, so any later increase can only be a second break.
  const int breaks = AdBreakController::AdBreakCounter();
  RunSeconds(1.5f);
  ASSERT_TRUE(Break().IsShowing());
  EXPECT_EQ(AdBreakController::AdBreakCounter(), breaks) << "no second break";
  // Small steps are needed here: the end must be known to about 0.1 s for the 29 s that follow to
  // stay below 30.
  for (int tenth = 0; Break().IsShowing() && tenth < 100; ++tenth) RunSeconds(0.1f);
  ASSERT_FALSE(Break().IsShowing());
  // The idle time starts over from the break's end.
  RunSeconds(29);
  EXPECT_EQ(AdBreakController::AdBreakCounter(), breaks);
  RunSeconds(1.5f);
  EXPECT_EQ(AdBreakController::AdBreakCounter(), breaks + 1);
}

}  // namespace
}  // namespace peel
