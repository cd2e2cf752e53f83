/*
 * Drives the app's ad scheduling, audio ads and rewards, and checks them through callbacks,
 * availability flags and the journal. The fixture gathers callback words in one trace string, so a
 * single comparison shows which callbacks ran, how often and in what order. Time passes through
 * RunSeconds, and the seconds between two checks are chosen to fall on either side of a timer.
 */
#include "ads/ad_cadence.h"
#include "ads/ad_manager.h"
#include "core/save/remote_vars.h"
#include "core/save/secure_prefs.h"
#include "economy/reward_library.h"
#include "engine/ui/safe_area.h"
#include "platform/audio_ads.h"
#include "shell/app_controller.h"
#include "shell/tib_controller.h"
#include "support/game_test.h"

namespace peel {
namespace {

class Ads : public GameTest {
 protected:
  static TibController& Hub() { return *TibController::Instance(); }
  static AppController& App() { return *AppController::Instance(); }

  // The word is copied into the callback but the fixture is held by plain pointer, so the callback
  // must not run after the test. The space after each word is why expected traces end in one.
  Callback<> Note(std::string word) {
    return Callback<>::Unowned([this, word] { trace += word + " "; });
  }

  void ShowInterstitial(int level) {
    Hub().ShowInterstitialAd(level, "result", Note("shown"), Note("failed"), Note("closed"), true);
    RunSeconds(5);
  }

  std::string trace;
};

TEST(AdCadence, CountsFromTheFirstInStepsOfTheInterval) {
  // Each pattern covers counts 1 to 8. First 4 with interval 2 is due at 4, 6 and 8. Interval 0
  // makes every count from the first onwards due. A negative first still sets the phase: -1 with
  // interval 4 steps through 3 and 7.
  const std::tuple<int, int, const char*> cases[] = {
      {4, 2, "...x.x.x"}, {1, 3, "x..x..x."}, {3, 0, "..xxxxxx"}, {-1, 4, "..x...x."}};
  for (const auto& [first, interval, expected] : cases) {
    std::string due;
    for (int count = 1; count <= 8; ++count) due += IsAdDue(count, first, interval) ? 'x' : '.';
    EXPECT_EQ(due, expected);
  }
}

TEST_F(Ads, InterstitialsKeepTheStartCountdownTheLevelAndTheInterval) {
  Boot(R"({"hub": {"interstitialStartTimer": 25, "interstitialTimer": 20,
                   "interstitialStartLevel": 3}})");
  EXPECT_FALSE(Hub().IsInterstitialAdAvailable());
  RunSeconds(25);
  ASSERT_TRUE(Hub().IsInterstitialAdAvailable());

  // Level 2 is below the start level 3, so the request ends without any callback, not even the
  // failed one.
  ShowInterstitial(2);
  EXPECT_EQ(trace, "");
  ShowInterstitial(3);
  EXPECT_EQ(trace, "shown closed ");
  // The ad itself ran within the 5 s of ShowInterstitial, so 15 s more leave the 20 s interval
  // unfinished and the next 5 s complete it.
  RunSeconds(15);
  EXPECT_FALSE(Hub().IsInterstitialAdAvailable());
  RunSeconds(5);
  EXPECT_TRUE(Hub().IsInterstitialAdAvailable());

  // The first interstitial of a run is followed by an audio ad, half a minute after it closed.
  EXPECT_EQ(App().PlayingPlacement(), AudioAdPlacement::None);
  RunSeconds(10);
  EXPECT_EQ(App().PlayingPlacement(), AudioAdPlacement::Interstitial);
}

TEST_F(Ads, AnAudioAdTakesTheBannersPlaceAndCompletesOnlyOnce) {
  Boot();
  ASSERT_TRUE(AdManager::IsBannerAdVisible());
  App().ListenRewardedAd(AudioAdPlacement::Interstitial, Note("paid"), Note("ended"), Note("no"));
  RunSeconds(1);
  EXPECT_FALSE(AdManager::IsBannerAdVisible());
  EXPECT_GT(SafeArea::GlobalSafeAreaPadding().y, 0);

  // A request made while an ad plays is turned down through its last callback, and the playing ad
  // keeps its own callbacks.
  App().ListenRewardedAd(AudioAdPlacement::Interstitial, Note("twice"), {}, Note("busy"));
  AudioAds::Get().Stop();
  RunSeconds(1);
  // Playing another ad must not call the first one's callbacks again; a repeat would lengthen the
  // trace.
  Hub().PlayInterstitialAudioAd();
  RunSeconds(20);
  EXPECT_EQ(trace, "paid busy ended ");
  EXPECT_TRUE(AdManager::IsBannerAdVisible());
}

TEST_F(Ads, ALevelsAudioAdPlaysOnlyWhileALevelIsOpen) {
  Boot();
  App().ListenRewardedAd(AudioAdPlacement::FlyingRadio, {}, {}, {});
  const auto secondsPlayedOfOne = [this] {
    const float before = AudioAds::Get().TimeRemaining();
    RunSeconds(1);
    return before - AudioAds::Get().TimeRemaining();
  };
  RunSeconds(1);
  EXPECT_NEAR(secondsPlayedOfOne(), 1, 0.1);

  LoadingController::Instance()->SceneTransition("Game", "Menu");
  ASSERT_EQ(RunUntilUncovered(), "Menu");
  // The ad is kept rather than ended: its placement remains set while its remaining time stands
  // still.
  EXPECT_EQ(App().PlayingPlacement(), AudioAdPlacement::FlyingRadio);
  EXPECT_EQ(secondsPlayedOfOne(), 0);
}

TEST_F(Ads, AMilestoneIsSentAtItsExactCountUnderItsTokenIfItHasOne) {
  Boot();
  for (const int count : {499, 500, 501}) App().TrackMilestoneStickerPlaced(count);
  // Four videos run past the milestone at three, so a check for "at least three" would add a
  // second token to the trace.
  for (int video = 1; video <= 4; ++video) {
    App().ShowRewardedAd("giftbox", {});
    RunSeconds(4);
  }
  for (const JsonReader& event : Journaled("attribution", "event"))
    trace += event["token"].Text() + " ";
  EXPECT_EQ(trace, "st0500 watch_rewarded_3 ");
}

TEST_F(Ads, AVideoPaysAnOwnerThatOutlivesItAndReportsWhatThePayTallied) {
  Boot();
  Node& owner = World::Get().ActiveScene().Root().AddChild("owner");
  const int hints = UserData::Powerup(PowerupType::Hint);
  const auto watch = [&owner] {
    App().PayAfterRewardedAd("giftbox", {&owner, [] { RewardLibrary::Hint()->Claim(); }});
  };
  watch();
  RunSeconds(4);
  watch();
  // The owner goes while the second video is still running, so its pay action is skipped. The
  // video is still reported, but without a reward since nothing was tallied.
  owner.Destroy();
  RunSeconds(4);

  EXPECT_EQ(UserData::Powerup(PowerupType::Hint), hints + 1);
  const std::vector<JsonReader> reports = Journaled("analytics", "reward_video_collect");
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0]["reward"]["reward_name"].Text(), "giftbox");
  EXPECT_EQ(reports[0]["reward"]["products"]["items"].Dump(),
            R"([{"name":"hint","type":"power_up","amount":1}])");
  EXPECT_FALSE(reports[1]["reward"].IsPresent());
}

TEST_F(Ads, AFailedLoadIsTriedAgainAfterEverLongerWaits) {
  Launch();
  services->SetMode("ads", "nofill");
  const auto failures = [this] { return Journaled("ads", "load_failed").size(); };
  // Two windows of equal length are compared: fewer failures in the second mean longer waits, and
  // more than none mean that the retries go on.
  RunSeconds(20);
  const size_t early = failures();
  RunSeconds(20);
  EXPECT_GT(failures(), early);
  EXPECT_LT(failures() - early, early);

  services->SetMode("ads", "ok");
  RunSeconds(30);
  EXPECT_TRUE(Hub().IsRewardedAdAvailable());
}

}  // namespace
}  // namespace peel
