/*
 * Plays levels through the Run helpers and checks when an ad break comes, how it ends and which
 * offers stand before or after it. SetUp fixes the pacing at 20 seconds and two stickers;
 * PlayUntilDue then meets both conditions, and RunOutTheBreak waits for the break to end. The
 * offer tests steer by saved counters, and call ResetAdBreak to begin a new run in the middle of a
 * test, so the order of those calls decides which break counts as a run's first.
 */
#include "ads/ad_break/ad_break_controller.h"
#include "ads/ad_break/ad_break_ui.h"
#include "ads/ad_manager.h"
#include "core/save/remote_vars.h"
#include "core/save/secure_prefs.h"
#include "platform/audio_ads.h"
#include "store/membership/popups/membership_offer_popup_ui.h"
#include "store/no_ads/no_ads_popups.h"
#include "support/level_test.h"

namespace peel {
namespace {

/// Breaks every 20 s of play, after two stickers each, with ads from the first second.
constexpr const char* Pacing = R"({"hub": {"interstitialStartTimer": 0, "interstitialTimer": 20,
                                            "interstitialStartLevel": 0}})";

class AdBreak : public LevelTest {
 protected:
  void SetUp() override {
    Boot(Pacing);
    // The levels opened here are Normal 3, which is also the compass lesson's level; that lesson
    // plays only while it is not yet done.
    LearnThePowerups();
    RemoteVars::ForceSet("interstitialMinStickers", "2");
    RemoteVars::ForceSet("interOpenTimerInters", "0");
    // Past the run's first no-ads offer, so that a break comes on its own.
    SecurePrefs::SetInt("offer_removeads_counter", 3);
    AdBreakController::ResetAdBreak();
  }

  static AdBreakController& Break() { return *AdBreakController::Instance(); }
  static bool IsOverlayShown() { return Break().Overlay()->IsShown(); }

  /// Places two more stickers and lets the countdown run out.
  void PlayUntilDue() {
    const std::vector<int> tray = TrayStickers();
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_GE(tray.size(), 2u);
    Place(tray[0]);
    Place(tray[1]);
    // One second more than the 20 s interstitialTimer.
    RunSeconds(21);
  }
  /// Runs until the break under way, ad and all, has ended.
  void RunOutTheBreak() {
    // At most 100 steps of 0.1 s, so a break that never ends fails after about 10 s instead of
    // hanging. The short step also stops soon after the end, before much of the next countdown is
    // spent.
    for (int tenth = 0; Break().IsShowing() && tenth < 100; ++tenth) RunSeconds(0.1f);
    ASSERT_FALSE(Break().IsShowing());
    // Gives an offer that follows the break a few frames to open, since the tests look for it
    // right after this.
    RunFrames(3);
  }
};

TEST_F(AdBreak, NamesTheCountInItsColourAndOneStickerAlone) {
  const AdBreakTexts texts = AdBreakTexts::Load();
  EXPECT_EQ(texts.MotivationText(1),
            "Only <color=#ffd929>1</color> sticker left to\ncomplete the level!");
  EXPECT_EQ(texts.MotivationText(12),
            "Only <color=#ffd929>12</color> stickers left to\ncomplete the level!");
}

// Plain arithmetic, so it needs no fixture. The second sum would pass the largest int by 995 and
// has to stop at that limit.
TEST(AdBreakTarget, SaturatesInsteadOfOverflowing) {
  EXPECT_EQ(AdBreakController::AdvanceTarget(1, 1000), 1001);
  EXPECT_EQ(AdBreakController::AdvanceTarget(std::numeric_limits<int>::max() - 5, 1000),
            std::numeric_limits<int>::max());
}

TEST_F(AdBreak, ComesOnlyAfterItsTimeAndItsStickersAndEndsWithTheAd) {
  Open(LevelMode::Normal, 3);
  const std::vector<int> tray = TrayStickers();
  ASSERT_GE(tray.size(), 2u);
  Place(tray[0]);
  // Past the 20 s timer, so that only the sticker count can hold the break back.
  RunSeconds(25);
  EXPECT_FALSE(Break().IsShowing()) << "one sticker is too few";

  Place(tray[1]);
  // The time is already up, so the second sticker brings the break within two frames.
  RunFrames(2);
  ASSERT_TRUE(Break().IsShowing());
  EXPECT_TRUE(IsOverlayShown());
  EXPECT_TRUE(AdManager::IsWatchingAd());
  // Read while the ad is running, so the rise by one checked below comes after the ad has begun.
  const int before = UserData::InterstitialCount();

  RunSeconds(8);
  EXPECT_FALSE(Break().IsShowing());
  EXPECT_FALSE(IsOverlayShown());
  EXPECT_EQ(UserData::InterstitialCount(), before + 1);
  // More than 10 s left of 20 shows that the countdown has started afresh.
  EXPECT_GT(AdBreakController::ShowAdBreakTimer(), 10);
}

TEST_F(AdBreak, CountsOnlyTheStickersPlacedSinceTheLevelOpened) {
  LevelInfo record{.orthoSize = CameraController::DefaultZoomOutMax};
  record.placedStickers = {0, 1, 2};
  UserData::SaveLevel(LevelMode::Normal, 3, record);
  Open(LevelMode::Normal, 3);
  ASSERT_EQ(Game().PlacedStickersCount(), 3);
  // Now four stickers are placed in all but only one since the opening, one short of the two
  // required. The tray is read again for each placement, as placing changes it.
  Place(TrayStickers().at(0));
  RunSeconds(21);
  EXPECT_FALSE(Break().IsShowing()) << "the three it opened with do not count";
  Place(TrayStickers().at(0));
  RunFrames(2);
  EXPECT_TRUE(Break().IsShowing());
}

TEST_F(AdBreak, AnAdThatNeverShowsIsGivenUpOnEvenInAFinishedLevel) {
  services->SetMode("ads", "displayfail");
  // Leaves sticker 0 as the only one missing, so that placing it finishes the level.
  SaveAllBut(LevelMode::Normal, 3, {0});
  Open(LevelMode::Normal, 3);
  Place(0);
  ASSERT_TRUE(Game().IsFinished());
  Break().ShowAdBreakUI(true, "", false);
  ASSERT_TRUE(Break().IsShowing());

  // Still up after 2 s and gone after 3.5 s in all: the break must give up on the ad between those
  // two moments.
  RunSeconds(2);
  EXPECT_TRUE(Break().IsShowing());
  RunSeconds(1.5f);
  EXPECT_FALSE(Break().IsShowing());
  EXPECT_FALSE(IsOverlayShown());
}

TEST_F(AdBreak, WithForcedTestAudioAdsEvenTheFirstBreakIsAnAudioBreak) {
  RemoteVars::ForceSet("audioMobTestEnabled", "1");
  RemoteVars::ForceSet("audioMobAdBreak", "1");
  AudioAds::Get().SetForceTestAds(true);
  Open(LevelMode::Normal, 3);
  // SetUp began a new run and no break has come since, so this is the run's first.
  PlayUntilDue();
  EXPECT_TRUE(Break().IsListening());
  EXPECT_FALSE(IsOverlayShown()) << "an audio break has no overlay";
}

TEST_F(AdBreak, TheFirstNoAdsOfferEverComesBeforeItsBreakAndARunsFirstAfterIt) {
  // Replaces the 3 from SetUp: at 0 the offer has never been made, which puts it ahead of the
  // break.
  SecurePrefs::SetInt("offer_removeads_counter", 0);
  Open(LevelMode::Normal, 3);
  const Ref<PrepaidNoAdsPopupUIController> offer = PrepaidNoAdsPopupUIController::Instance();
  ASSERT_TRUE(offer);

  PlayUntilDue();
  ASSERT_TRUE(offer->IsShowing()) << "the very first flow opens with the offer";
  EXPECT_FALSE(Break().IsShowing());
  EXPECT_TRUE(Game().IsGamePaused());
  EXPECT_EQ(UserData::OfferRemoveAdsCounter(), 1);
  offer->Hide();
  RunSeconds(1);
  EXPECT_TRUE(Break().IsShowing()) << "and the break follows it";
  RunOutTheBreak();
  EXPECT_FALSE(offer->IsShowing());
  EXPECT_FALSE(Game().IsGamePaused());

  // The next run's first break comes first, and the offer after it.
  AdBreakController::ResetAdBreak();
  // The level is not reopened, so this places two more stickers in the same one.
  PlayUntilDue();
  EXPECT_EQ(UserData::OfferRemoveAdsCounter(), 2);
  ASSERT_TRUE(Break().IsShowing());
  EXPECT_FALSE(offer->IsShowing());
  RunOutTheBreak();
  ASSERT_TRUE(offer->IsShowing());
  offer->Hide();
  RunSeconds(1);
  EXPECT_FALSE(Game().IsGamePaused());

  // Within the run, breaks come on their own.
  PlayUntilDue();
  EXPECT_TRUE(Break().IsShowing());
  RunOutTheBreak();
  EXPECT_FALSE(offer->IsShowing());
  EXPECT_EQ(UserData::OfferRemoveAdsCounter(), 2);
}

TEST_F(AdBreak, AMembershipOfferComesBeforeTheFirstBreakEverAndAfterEachLaterRunsFirst) {
  RemoteVars::ForceSet("subscriptionEnabled", "1");
  SecurePrefs::SetLong("SessionCount", 2);
  Open(LevelMode::Normal, 3);
  const Ref<MembershipOfferPopupUI> offer = MembershipOfferPopupUI::Instance();
  ASSERT_TRUE(offer);

  PlayUntilDue();
  ASSERT_TRUE(offer->IsShowing()) << "the first membership flow ever opens with the offer";
  EXPECT_FALSE(Break().IsShowing());
  offer->Hide();
  RunSeconds(1);
  EXPECT_TRUE(Break().IsShowing()) << "and the break follows it";
  RunOutTheBreak();
  EXPECT_EQ(UserData::OfferSubscriptionCounter(), 1);

  // With the cadence "1,1000" the run's next offer is a thousand breaks away.
  PlayUntilDue();
  ASSERT_TRUE(Break().IsShowing());
  RunOutTheBreak();
  EXPECT_FALSE(offer->IsShowing());
  EXPECT_EQ(UserData::OfferSubscriptionCounter(), 1);

  // A later run's first break comes first, and the offer after it.
  AdBreakController::ResetAdBreak();
  Open(LevelMode::Normal, 3);
  // The level has been opened again, so the popup is looked up anew instead of through `offer`.
  const Ref<MembershipOfferPopupUI> next = MembershipOfferPopupUI::Instance();
  PlayUntilDue();
  ASSERT_TRUE(Break().IsShowing());
  EXPECT_FALSE(next->IsShowing());
  RunOutTheBreak();
  ASSERT_TRUE(next->IsShowing());
  EXPECT_EQ(UserData::OfferSubscriptionCounter(), 2);
}

}  // namespace
}  // namespace peel
