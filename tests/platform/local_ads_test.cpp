/*
 * Drives the local ad services through the interfaces that the game uses and checks the callbacks,
 * overlays and journal lines that result. The fixture turns each signal of the mediation into a
 * word in one shared list, so a test compares the order of events as plain strings. A test picks
 * an outcome by setting the "ads" or "network" mode, makes its request and then lets time run,
 * since answers come on later frames. Audio ads have signals of their own, which their test
 * collects separately.
 */
#include <gmock/gmock.h>

#include "platform/local/ads/local_ad_mediation.h"
#include "platform/local/ads/local_audio_ads.h"
#include "support/allocations.h"
#include "support/overlay_taps.h"
#include "support/services_test.h"

namespace peel {
namespace {

using testing::ElementsAre;
using Events = std::vector<std::string>;

class LocalAdsTest : public ServicesTest {
 protected:
  LocalAdsTest() {
    Listen(ads.onLoaded, "loaded");
    Listen(ads.onLoadFailed, "load failed");
    Listen(ads.onDisplayed, "displayed");
    Listen(ads.onDisplayFailed, "display failed");
    Listen(ads.onClicked, "clicked");
    Listen(ads.onRevenuePaid, "paid");
    Listen(ads.onRewardReceived, "reward");
    Listen(ads.onHidden, "hidden");
    // The listeners are connected first, so a callback raised during start-up would show up in the
    // list as well.
    ads.Initialize({"video", "banner"});
    RunSeconds(0.2);
  }

  // Drops the signal's arguments and keeps only the name. The lambda holds the bare pointer, so
  // `name` has to outlive the connection, as a string literal does.
  template <class... Args>
  void Listen(Signal<Args...>& signal, const char* name) {
    signal.ConnectUnowned([this, name](Args...) { heard.push_back(name); });
  }

  // Shows the video whether or not the load succeeded. That is why a mode without an ad gives
  // "load failed" and then "display failed".
  void StartVideo() {
    ads.LoadRewarded("video");
    RunSeconds(0.2);
    ads.ShowRewarded("video", "giftbox");
  }

  // Both members are initialised before the constructor's body runs, so the body can already
  // connect listeners that write to `heard`.
  AdMediation& ads = AdMediation::Get();
  Events heard;
};

TEST_F(LocalAdsTest, EachModeGivesItsCallbacksInOrder) {
  // Revenue is paid for a skipped video too; only the reward drops out.
  const std::pair<const char*, Events> cases[] = {
      {"ok", {"loaded", "displayed", "paid", "reward", "hidden"}},
      {"skip", {"loaded", "displayed", "paid", "hidden"}},
      {"displayfail", {"loaded", "display failed"}},
      {"nofill", {"load failed", "display failed"}},
      {"fail", {"load failed", "display failed"}},
  };
  for (const auto& [mode, expected] : cases) {
    SCOPED_TRACE(mode);
    services->SetMode("ads", mode);
    StartVideo();
    // Nobody taps the overlay here, so "hidden" has to come by itself within this time.
    RunSeconds(LocalAdMediation::VideoSeconds + 0.5);
    // The exchange empties the list, so the next mode starts from nothing.
    EXPECT_EQ(std::exchange(heard, {}), expected);
    EXPECT_FALSE(ads.IsRewardedReady("video"));
    EXPECT_FALSE(IsOverlayOpen("HouseAd"));
  }
}

TEST_F(LocalAdsTest, ClosingAVideoEarlyForfeitsTheReward) {
  StartVideo();
  TapOverlay("HouseAd", "buttonAd");
  TapOverlay("HouseAd", "buttonClose");
  // Waits out the full length of the closed video, to show that no reward arrives late.
  RunSeconds(LocalAdMediation::VideoSeconds);
  EXPECT_THAT(heard, ElementsAre("loaded", "displayed", "paid", "clicked", "hidden"));
}

TEST_F(LocalAdsTest, TheBannerShowsWhenLoadedAndWantedAndRetriesByItself) {
  services->SetMode("ads", "nofill");
  ads.CreateBanner("banner", BannerPosition::BottomCenter);
  ads.ShowBanner("banner");
  RunSeconds(1);
  EXPECT_FALSE(IsOverlayOpen("HouseBanner"));

  // Nothing is requested again after the mode changes; the banner's own refresh has to bring the
  // ad.
  services->SetMode("ads", "ok");
  RunSeconds(LocalAdMediation::BannerRefreshSeconds);
  const Ref<Node> strip = World::Get().Survivors().FindChild("HouseBanner/strip");
  // For a banner at the bottom, the top edge of the strip lies at the banner's height. The density
  // converts that height to the units of the screen rectangle.
  EXPECT_NEAR(ScreenRectOf(*strip).max.y, ads.AdaptiveBannerHeight(-1) * ads.ScreenDensity(), 0.1);

  ads.HideBanner("banner");
  ads.StopBannerAutoRefresh("banner");
  // One second more than a refresh interval, so a refresh that was still running would add a
  // second "loaded" to the list.
  RunSeconds(LocalAdMediation::BannerRefreshSeconds + 1);
  EXPECT_FALSE(IsOverlayOpen("HouseBanner"));
  EXPECT_THAT(heard, ElementsAre("load failed", "loaded", "paid"));
}

TEST_F(LocalAdsTest, EachRefreshPutsTheNextAdIntoTheStripAndIsPaidFor) {
  ads.CreateBanner("banner", BannerPosition::BottomCenter);
  ads.ShowBanner("banner");
  // Looks the strip up afresh at each call and gives an empty text when there is none, so the
  // check on `shown[0]` also proves that the strip exists.
  const auto headline = [] {
    const Ref<Node> strip = World::Get().Survivors().FindChild("HouseBanner/strip");
    return strip ? strip->FindInChildren<Text>()->GetText() : "";
  };
  std::vector<std::string> shown;
  for (int refresh = 0; refresh < 3; ++refresh) {
    RunSeconds(refresh == 0 ? 1 : LocalAdMediation::BannerRefreshSeconds);
    shown.push_back(headline());
  }
  EXPECT_NE(shown[0], "");
  EXPECT_NE(shown[1], shown[0]);
  EXPECT_NE(shown[2], shown[1]);
  EXPECT_THAT(heard, ElementsAre("loaded", "paid", "loaded", "paid", "loaded", "paid"));

  // Once each ad has been up, a refresh over a screen that lies still allocates nothing, and is
  // journalled as ever.
  for (int refresh = 0; refresh < 3; ++refresh) RunSeconds(LocalAdMediation::BannerRefreshSeconds);
  // Clearing keeps the vector's capacity, so the listeners can add their words during the counted
  // refresh without growing it.
  heard.clear();
  const AllocationCounter allocations;
  RunSeconds(LocalAdMediation::BannerRefreshSeconds);
  EXPECT_EQ(allocations.Count(), 0);
  EXPECT_THAT(heard, ElementsAre("loaded", "paid"));
  const std::vector<JsonReader> loaded = Journaled("ads", "loaded");
  // Three refreshes while collecting headlines, three to warm up and one counted make seven.
  ASSERT_EQ(loaded.size(), 7u);
  EXPECT_EQ(loaded.back()["unit"].Text(), "banner");
  EXPECT_EQ(Journaled("ads", "shown").size(), 7u);

  // A change of width still lays the strip out again, with the ad that it shows.
  ads.SetBannerWidth("banner", 320);
  RunFrames();
  // The seventh ad equals the third, as the ads come round again after four refreshes.
  EXPECT_EQ(headline(), shown[2]);
}

TEST_F(LocalAdsTest, TheConsentFormAnswersWhenClosedOrWithAnError) {
  // One callback serves both calls: an empty optional means that the form was closed, a value that
  // it failed.
  const auto onClosed = Callback<const std::optional<AdError>&>::Unowned(
      [this](const auto& error) { heard.push_back(error ? "error" : "closed"); });
  ads.ShowConsentFlow(onClosed);
  TapOverlay("ConsentForm", "buttonAgree");
  services->SetMode("network", "fail");
  ads.ShowConsentFlow(onClosed);
  RunSeconds(0.2);
  EXPECT_THAT(heard, ElementsAre("closed", "error"));
}

TEST_F(LocalAdsTest, AnAudioAdCountsDownUnlessPausedAndEndsOnce) {
  AudioAds& audio = AudioAds::Get();
  std::vector<AudioAdRequestResult> requests;
  std::vector<AudioAdPlaybackResult> playbacks;
  audio.onRequestCompleted.ConnectUnowned([&](auto result, auto) { requests.push_back(result); });
  audio.onPlaybackCompleted.ConnectUnowned([&](auto result) { playbacks.push_back(result); });

  audio.RequestAndPlay(AudioAdFormat::Rewarded);
  RunSeconds(5);
  audio.Pause();
  // A pause as long as the whole ad must not use up any of it: 5 seconds have played, so AdSeconds
  // - 5 remain.
  RunSeconds(LocalAudioAds::AdSeconds);
  EXPECT_NEAR(audio.TimeRemaining(), LocalAudioAds::AdSeconds - 5, 0.2);
  audio.Resume();
  RunSeconds(LocalAudioAds::AdSeconds);
  // The ad has already ended by now, so this stop must not report a second playback result.
  audio.Stop();

  audio.RequestAndPlay(AudioAdFormat::Skippable);
  RunSeconds(1);
  TapOverlay("HouseAudioAd", "buttonSkip");
  services->SetMode("ads", "nofill");
  // The optional tells "not answered yet" apart from the answer false.
  std::optional<bool> isAvailable;
  audio.GetAdAvailability(Callback<bool>::Unowned([&](bool answer) { isAvailable = answer; }));
  EXPECT_FALSE(isAvailable.has_value());  // Like any request, it is answered on a later frame.
  audio.RequestAndPlay(AudioAdFormat::Skippable);
  RunSeconds(1);
  EXPECT_EQ(isAvailable, false);

  // Three requests but two playbacks: a request that finds no ad completes without any playback
  // result.
  EXPECT_THAT(requests, ElementsAre(AudioAdRequestResult::Finished, AudioAdRequestResult::Finished,
                                    AudioAdRequestResult::NoAdAvailable));
  EXPECT_THAT(playbacks,
              ElementsAre(AudioAdPlaybackResult::Finished, AudioAdPlaybackResult::Skipped));
}

}  // namespace
}  // namespace peel
