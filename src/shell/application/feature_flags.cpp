/*
 * Answers feature questions by combining remote variables with saved progress, membership and the
 * permanent no-ads state. Several answers build on one another: subscriptions switch off the
 * linear FTUE, and the linear FTUE in turn switches off booster pricing. The city and gacha
 * answers both start from the meta intro mode. Nothing is cached here, so an answer can change
 * between two calls.
 */
#include "shell/application/feature_flags.h"

#include <algorithm>

#include "collections/city/building_controller.h"
#include "core/save/remote_vars.h"
#include "menus/main/main_menu_ui_controller.h"
#include "shell/application/app_remote_vars.h"
#include "store/membership/membership_controller.h"
#include "store/no_ads/permanent_no_ads_controller.h"

namespace peel {

using Ids = AppRemoteVars;

bool FeatureFlags::IsSubscriptionEnabled() {
  // The variable alone is enough. With it off, any latest membership other than NonMembership
  // still counts, and a missing controller counts as no membership.
  if (RemoteVars::IsOn(Ids::RemoteVarsSubscriptionEnabled)) return true;
  const Ref<MembershipController> memberships = MembershipController::Instance();
  return memberships &&
         memberships->LatestSubscriptionMembership() != SubscriptionMembership::NonMembership;
}

bool FeatureFlags::IsLinearFTUEEnabled() {
  return !IsSubscriptionEnabled() && RemoteVars::IsOn(Ids::RemoteVarsLinearFtue);
}

bool FeatureFlags::IsBoosterPricingEnabled() {
  // With all three variables on, subscriptions turn the linear FTUE off and pricing stays on. With
  // only the subscription answer false, the linear FTUE wins and pricing is off.
  return RemoteVars::IsOn(Ids::RemoteVarsBoosterPricing) && !IsLinearFTUEEnabled();
}

bool FeatureFlags::IsNoAdsBundleEnabled() {
  return PermanentNoAdsController::IsOn() || RemoteVars::IsOn(Ids::RemoteVarsNoAdsBundle);
}

bool FeatureFlags::IsBookmarkEnabled() { return RemoteVars::IsOn(Ids::RemoteVarsBookmarkEnabled); }

bool FeatureFlags::IsInternetPopupEnabled() {
  return RemoteVars::IsOn(Ids::RemoteVarsInternetPopupEnabled);
}

bool FeatureFlags::IsPermanentNoAdsEnabled() {
  return RemoteVars::IsOn(Ids::RemoteVarsPermanentNoAdsEnabled);
}

bool FeatureFlags::IsPremiumEnabled() { return RemoteVars::IsOn(Ids::RemoteVarsPremiumEnabled); }

bool FeatureFlags::IsPremiumRVCashEnabled() {
  return RemoteVars::IsOn(Ids::RemoteVarsPremiumRVCashEnabled);
}

MetaIntroMode FeatureFlags::GetMetaIntroMode() {
  // The variable is a plain number that may name no mode, so it is held between Control and
  // CityEarly before anyone compares it.
  return std::clamp(static_cast<MetaIntroMode>(RemoteVars::Get<int>(Ids::RemoteVarsMetaIntroMode)),
                    MetaIntroMode::Control, MetaIntroMode::CityEarly);
}

bool FeatureFlags::IsCityEnabled() {
  // Progress in any building keeps the city open even if the mode later becomes GachaEarly.
  return GetMetaIntroMode() != MetaIntroMode::GachaEarly || BuildingController::HasAnyProgression();
}

bool FeatureFlags::IsUseLinerLevelProgressionGacha() {
  // While a main menu controller exists, the menu's snapshot decides, not the live variable.
  // IsCityEnabled reads the live one, so the two can disagree for a time.
  const MetaIntroMode mode =
      MainMenuUIController::Instance() ? MenuSnapshots::MetaIntroModeOnStart() : GetMetaIntroMode();
  return mode == MetaIntroMode::GachaEarly;
}

}  // namespace peel
