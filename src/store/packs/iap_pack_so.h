#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/sprite.h"
#include "engine/base/color.h"

namespace peel {

class RewardBundleSO;

enum class TagPackType { None = 0, BestSeller = 1, BestValue = 2 };

/// The badge on a pack's card. The type None hides it.
struct IAPTagPackSO {
  std::string tagName;
  TagPackType type = TagPackType::None;
  Color colorTagPack;
};

/// A pack that is sold for real money.
struct IAPPackSO {
  using Bundle = std::shared_ptr<RewardBundleSO>;

  /// The application's identifier, a point and `id`.
  std::string ProductId() const;
  /// The picture and the goods that apply now, which depend on the feature flags.
  SpritePtr IconItem() const;
  const Bundle& RewardBundle() const;
  /// What a purchase gives now: variant B under booster pricing, when the pack has one.
  const Bundle& PurchasedBundle() const;

  std::string id;
  std::string name;
  IAPTagPackSO tag;
  std::string iconItem;  ///< Both are sprite paths.
  std::string iconItemLinearFTUE;
  bool isSparkling = false;
  Bundle rewardBundle;
  /// Any of these three may be null.
  Bundle rewardBundleLinearFTUE;
  Bundle rewardBundlePermanentNoAds;
  Bundle rewardBundleVariantB;
  /// Under booster pricing, its callers use variant B.
  bool isUsingBoosterRemoteVars = false;
};

/// The store's product id for a suffix such as "keys.small".
std::string ProductIdOf(std::string_view suffix);

}  // namespace peel
