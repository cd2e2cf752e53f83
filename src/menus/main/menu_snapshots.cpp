/*
 * Copies the feature flags into one static state when TakeSnapshots runs, and readers use those
 * copies through the getters. A change of the linear flow between two snapshots also resets the
 * controllers that depend on it.
 */
#include "menus/main/menu_snapshots.h"

#include "collections/city/building_money_controller.h"
#include "menus/linear/linear_ftue_books_controller.h"
#include "menus/premium/premium_page_controller.h"
#include "shell/application/feature_flags.h"
#include "store/no_ads/permanent_no_ads_controller.h"
#include "store/no_ads/prepaid_no_ads_bundle_controller.h"

namespace peel {
namespace {

/// What is worked out once, and differently in the linear first-time flow.
void ReinitializeForOtherFlow() {
  BuildingMoneyController::Instance()->ReinitializeMoneyPacksReward();
  LinearFtueBooksController::Instance()->ResetHasInitialized();
}

}  // namespace

// The state starts with the linear flow off, so a first snapshot that finds it on counts as a
// change. The new value is stored before the controllers are reset. Outside that flow bookUILooks
// keeps its earlier value.
void MenuSnapshots::TakeSnapshots() {
  state.isWeeklyLeaderboardEnabled = FeatureFlags::IsWeeklyLeaderboardEnabled();
  const bool isLinear = FeatureFlags::IsLinearFTUEEnabled();
  if (std::exchange(state.isLinearFTUEEnabled, isLinear) != isLinear) ReinitializeForOtherFlow();
  if (isLinear) {
    const bool isPremium = PermanentNoAdsController::IsOn() && FeatureFlags::IsPremiumEnabled();
    state.bookUILooks = isPremium ? BookUILooks::NewOriginal : BookUILooks::LinearFTUE;
  }
  state.metaIntroMode = FeatureFlags::GetMetaIntroMode();
  state.hasInitializeCatLevelEnabled = true;
  state.isCatLevelEnabled = FeatureFlags::IsCatLevelEnabled();
  state.isCityEnabled = FeatureFlags::IsCityEnabled();
  InitializeNoAdsBundleEnabledOnStart();
}

// With the bundle enabled but already bought, the first flag is true and the second false.
void MenuSnapshots::InitializeNoAdsBundleEnabledOnStart() {
  state.isNoAdsBundleEnabled = FeatureFlags::IsNoAdsBundleEnabled();
  state.isNoAdsBundleCanShow = state.isNoAdsBundleEnabled &&
                               !PrepaidNoAdsBundleController::Instance()->HasPurchasedNoAdsBundle();
}

// Clears selected fields only: the city flag, intro mode and book looks stay, unlike in
// ResetSnapshots.
void MenuSnapshots::DeleteAccount() {
  state.isWeeklyLeaderboardEnabled = false;
  state.isNoAdsBundleEnabled = false;
  state.isNoAdsBundleCanShow = false;
  state.isLinearFTUEEnabled = false;
  state.isCatLevelEnabled = false;
  state.hasInitializeCatLevelEnabled = false;
  state.lastSelectedTabIndicatorId = -1;
  PremiumPageController::OnDeleteAccount();
}

}  // namespace peel
