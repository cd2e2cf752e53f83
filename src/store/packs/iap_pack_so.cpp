/*
 * Works out a real-money pack's product id, picture and goods, asking the feature flags and player
 * data at each call, so an answer may change while the game runs.
 */
#include "store/packs/iap_pack_so.h"

#include "core/player/user_data.h"
#include "engine/assets/assets.h"
#include "platform/device_info.h"
#include "shell/application/feature_flags.h"
#include "store/no_ads/permanent_no_ads_controller.h"

namespace peel {
namespace {

bool IsPermanentNoAdsOn() {
  return PermanentNoAdsController::IsOn() || FeatureFlags::IsPermanentNoAdsEnabled();
}

}  // namespace

std::string ProductIdOf(std::string_view suffix) {
  return DeviceInfo::Get().ApplicationIdentifier().append(".").append(suffix);
}

std::string IAPPackSO::ProductId() const { return ProductIdOf(id); }

SpritePtr IAPPackSO::IconItem() const {
  const bool isLinear = rewardBundleLinearFTUE && UserData::IsLinearFtueEnabled();
  return Assets::Get().LoadSprite(isLinear ? iconItemLinearFTUE : iconItem);
}

const IAPPackSO::Bundle& IAPPackSO::RewardBundle() const {
  // This variant is tested first, so it wins over the linear FTUE one when both apply. A null
  // variant is skipped, which leaves rewardBundle as the last resort.
  if (rewardBundlePermanentNoAds && IsPermanentNoAdsOn() && FeatureFlags::IsPremiumEnabled()) {
    return rewardBundlePermanentNoAds;
  }
  if (rewardBundleLinearFTUE &&
      (FeatureFlags::IsLinearFTUEEnabled() || UserData::IsLinearFtueEnabled())) {
    return rewardBundleLinearFTUE;
  }
  return rewardBundle;
}

const IAPPackSO::Bundle& IAPPackSO::PurchasedBundle() const {
  // Needs the pack's own switch, a variant B bundle and the flag together; if one is missing, the
  // purchase gives what RewardBundle picks.
  const bool isVariantB =
      isUsingBoosterRemoteVars && rewardBundleVariantB && FeatureFlags::IsBoosterPricingEnabled();
  return isVariantB ? rewardBundleVariantB : RewardBundle();
}

}  // namespace peel
