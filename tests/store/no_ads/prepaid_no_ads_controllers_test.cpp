/*
 * Drives the timed no-ads controllers by moving the server clock and checks both the events they
 * raise and the values they keep in SecurePrefs. The bundle tests follow a sale window through its
 * sale, its cooldown and its next start. The others cover paid hours running out, the memory of a
 * 30-day purchase, and what the end of a membership does to the panels. Booting comes first
 * throughout, because the controllers are reached through their instances.
 */
#include <fmt/core.h>

#include "core/player/user_data.h"
#include "core/save/secure_prefs.h"
#include "platform/live_ops.h"
#include "shell/app_controller.h"
#include "store/membership/membership_controller.h"
#include "store/no_ads/panel_no_ads_ui.h"
#include "store/no_ads/permanent_no_ads_controller.h"
#include "store/no_ads/prepaid_no_ads_bundle_controller.h"
#include "store/no_ads/prepaid_no_ads_controller.h"
#include "support/game_test.h"

namespace peel {
namespace {

constexpr int64_t Hour = 3600;

class PrepaidNoAds : public GameTest {
 protected:
  static PrepaidNoAdsBundleController& Bundle() {
    return *PrepaidNoAdsBundleController::Instance();
  }
  static int64_t Now() { return LiveOps::Get().ServerTime(); }
  static int64_t Key(std::string_view key) { return SecurePrefs::GetLong(key); }
  // Shifting the clock only changes what the time reads; the two seconds run afterwards let the
  // timers notice it. Real elapsed time is therefore about two seconds more than was asked for, so
  // exact limits need a margin.
  void Pass(int64_t seconds) {
    services->GetServerClock().Shift(TimeSpan::FromSeconds(static_cast<double>(seconds)));
    RunSeconds(2);
  }

  // A sale of 48 hours and a rest of 24 make one period of 72 hours, the figure the window checks
  // below are built on.
  static constexpr std::string_view OnSaleWithCooldown =
      R"({"liveOps": {"gameConfiguration": {"noAdsBundle": 1, "noAdsBundleDuration": 48,
          "noAdsBundleCooldown": 24}}})";
};

TEST_F(PrepaidNoAds, TheSaleWindowRestsForItsCooldownAndRepeatsInPhase) {
  Boot(OnSaleWithCooldown);
  const int64_t start = Key(PrepaidNoAdsBundleController::PrefsDurationStart);
  ASSERT_NE(start, 0);
  EXPECT_EQ(Key(PrepaidNoAdsBundleController::PrefsDurationEnd), start + 48 * Hour);
  EXPECT_EQ(Key(PrepaidNoAdsBundleController::PrefsCooldownEnd), start + 72 * Hour);
  int durationEnds = 0, windowEnds = 0;
  Bundle().onNoAdsBundleDurationEnd.ConnectUnowned([&] { ++durationEnds; });
  Bundle().onNoAdsBundleCooldownEnd.ConnectUnowned([&] { ++windowEnds; });
  EXPECT_FALSE(Bundle().IsInCooldown());

  // The distance is measured from the current time, so the shift lands on the end of the sale and
  // the two seconds in Pass go just beyond it, into the cooldown.
  Pass(start + 48 * Hour - Now());
  EXPECT_TRUE(Bundle().IsInCooldown());
  EXPECT_GE(durationEnds, 1) << "raised every second of the cooldown";
  EXPECT_EQ(windowEnds, 0);

  Pass(24 * Hour);
  EXPECT_EQ(windowEnds, 1);
  EXPECT_FALSE(Bundle().IsInCooldown());
  // The new window starts at exactly 72 hours after the old one, not at the moment the timer
  // noticed, so late ticks do not add up to a drift.
  EXPECT_EQ(Key(PrepaidNoAdsBundleController::PrefsDurationStart), start + 72 * Hour);

  // Ten days closed: the next launch moves the window on by whole periods of 72 hours.
  Bundle().StopTimer();
  services->GetServerClock().Shift(TimeSpan::FromHours(240));
  // With the timer stopped, this setup call alone has to catch up. The time is now about start +
  // 312 hours; four whole periods make 288, so the window should start there and still cover the
  // present.
  Bundle().SetupNoAdsBundleEnabled();
  const int64_t moved = Key(PrepaidNoAdsBundleController::PrefsDurationStart);
  EXPECT_EQ((moved - start) % (72 * Hour), 0);
  EXPECT_LE(moved, Now());
  EXPECT_GT(moved + 72 * Hour, Now());
}

TEST_F(PrepaidNoAds, AWindowOfNoLengthIsNeverOpened) {
  for (const char* hours : {"0", "-5"}) {
    Boot(fmt::format(R"({{"liveOps": {{"gameConfiguration": {{"noAdsBundle": 1,
        "noAdsBundleDuration": {}}}}}}})",
                     hours));
    int ends = 0;
    Bundle().onNoAdsBundleCooldownEnd.ConnectUnowned([&] { ++ends; });
    // An end time already in the past would trigger a rollover if the window were treated as real.
    // Finding the same value afterwards, with no event raised, shows that setup left the stored
    // window alone for lengths of 0 and -5.
    const int64_t stale = Now() - 1000;
    SecurePrefs::SetLong(PrepaidNoAdsBundleController::PrefsDurationEnd, stale);
    Bundle().SetupNoAdsBundleEnabled();
    RunSeconds(3);
    EXPECT_EQ(ends, 0) << hours;
    EXPECT_EQ(Key(PrepaidNoAdsBundleController::PrefsDurationEnd), stale) << hours;
  }
}

TEST_F(PrepaidNoAds, PaidTimeThatRunsOutIsReportedOnceAndEndsPlayingOffline) {
  Boot();
  int expiries = 0;
  PrepaidNoAdsController::Instance()->onHourlyAdsExpired.ConnectUnowned([&] { ++expiries; });
  AppController::Instance()->ClaimHourlyRemoveAds(1);
  UserData::SetIsUserWithNoAdsCanPlayOffline(true);
  // Shifts 3595 seconds and runs two, leaving about three of the hour. The next six seconds cross
  // the end, and three more show that the event does not repeat.
  Pass(Hour - 5);
  EXPECT_EQ(expiries, 0);
  RunSeconds(6);
  EXPECT_EQ(expiries, 1);
  EXPECT_FALSE(SecurePrefs::GetBool("user_with_no_ads_can_play_offline"));
  RunSeconds(3);
  EXPECT_EQ(expiries, 1);
}

TEST_F(PrepaidNoAds, AThirtyDayPurchaseIsRememberedUntilTheSequenceRearms) {
  Boot(R"({"liveOps": {"gameConfiguration": {"permanentNoAdsEnabled": 1}}})");
  PrepaidNoAdsController& prepaid = *PrepaidNoAdsController::Instance();
  prepaid.TriggerNoAds30DPurchasedEvent();
  EXPECT_TRUE(prepaid.HasPurchasedNoAds30D());
  EXPECT_EQ(PermanentNoAdsController::CurrentState(),
            PermanentNoAdsController::OfferState::Offer30D);
  // With no paid time to follow, the sequence goes back to its first offer and forgets it.
  prepaid.HandleHourlyRemoveAdsTimeLeftExpired();
  RunFrames(2);
  EXPECT_FALSE(prepaid.HasPurchasedNoAds30D());
  EXPECT_EQ(PermanentNoAdsController::CurrentState(),
            PermanentNoAdsController::OfferState::Offer30DBundle);
}

TEST_F(PrepaidNoAds, AnEndedMembershipBringsThePanelsBackUnlessNoAdsAreOwned) {
  Boot();
  ASSERT_FALSE(PanelNoAdsUI::Instances().empty());
  // The reference is taken while the panel is listed, so the later checks do not depend on the
  // list still holding it once it is inactive.
  const Ref<PanelNoAdsUI> panel = PanelNoAdsUI::Instances().front();
  panel->SetActive(false);
  MembershipController::Instance()->onSubscriptionExpired.Raise();
  EXPECT_TRUE(panel->IsActive());

  // The panel is hidden before the claim, so the last check covers both steps: neither gaining
  // permanent no-ads nor the same expiry event may bring it back.
  panel->SetActive(false);
  AppController::Instance()->ClaimRemoveAdsReward();
  MembershipController::Instance()->onSubscriptionExpired.Raise();
  EXPECT_FALSE(panel->IsActive());
}

}  // namespace
}  // namespace peel
