/*
 * Checks two no-ads rules against the booted game: how the permanent offer sequence moves on when
 * an offer lapses, and how the free hours of a new game end. The sequence keeps its step and
 * purchase count in SecurePrefs, so the test writes a starting state there and raises the lapse
 * event by hand.
 */
#include "core/save/secure_prefs.h"
#include "shell/app_controller.h"
#include "shell/tib_controller.h"
#include "store/no_ads/permanent_no_ads_controller.h"
#include "store/no_ads/prepaid_no_ads_bundle_controller.h"
#include "store/no_ads/start_no_ads_controller.h"
#include "support/game_test.h"

namespace peel {
namespace {

using NoAds = GameTest;
using Sequence = PermanentNoAdsController;
using enum Sequence::OfferState;

TEST_F(NoAds, LettingAnOfferLapseMovesTheSequenceOn) {
  Boot(R"({"liveOps": {"gameConfiguration": {"permanentNoAdsEnabled": 1}}})");
  ASSERT_TRUE(Sequence::IsOn());
  // Each row gives the step before, the number of paid claims made in it, and the step expected
  // after the lapse. One claim in the 7-day bundle step still leads to NonPayer, while two lead to
  // the lifetime offer.
  const std::tuple<Sequence::OfferState, int, Sequence::OfferState> cases[] = {
      {Offer30DBundle, 0, Offer7DBundle}, {Offer7DBundle, 1, NonPayer},
      {Offer7DBundle, 2, OfferLifetime},  {OfferLifetime, 0, OfferLifetime},
      {Offer30D, 0, Offer30DBundle},      {NonPayer, 2, NonPayer}};
  for (const auto& [before, grants, after] : cases) {
    SecurePrefs::SetInt(Sequence::PrefsFlowStep, static_cast<int>(before));
    // Clearing the count keeps the claims of one case from leaking into the next.
    SecurePrefs::DeleteKey(Sequence::PrefsPurchasedCount);
    for (int i = 0; i < grants; ++i) AppController::Instance()->ClaimHourlyRemoveAds(1);
    PrepaidNoAdsBundleController::Instance()->onNoAdsBundleDurationEnd.Raise();
    EXPECT_EQ(Sequence::CurrentState(), after) << "from " << static_cast<int>(before);
  }
  EXPECT_EQ(Sequence::NoAdsPurchasedCount(), 0);
}

TEST_F(NoAds, TheFreeHoursOfANewGameAreGivenOnceAndRunOut) {
  Boot(R"({"liveOps": {"gameConfiguration": {"startNoAds": 1}}})");
  StartNoAdsController& start = *StartNoAdsController::Instance();
  EXPECT_TRUE(TibController::Instance()->HasRemoveAds());
  int expiries = 0;
  start.onStartNoAdsExpired.ConnectUnowned([&] { ++expiries; });

  services->GetServerClock().Shift(TimeSpan::FromSeconds(3590));
  // Ten of the 3600 seconds are left. Running both initialisers again must neither renew the hours
  // nor double the expiry, which the next 11 seconds then reach.
  start.FirstInitializeViaBalancy();
  start.SecondInitializeViaBalancy();
  RunSeconds(11);
  EXPECT_EQ(expiries, 1);
  EXPECT_FALSE(TibController::Instance()->HasRemoveAds());
}

}  // namespace
}  // namespace peel
