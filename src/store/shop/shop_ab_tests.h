#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"

namespace peel {

class IAPPack;

/// Shows the one remove-ads card whose product is the price being tried: of the pair for players
/// who may hold memberships, or of the other pair.
class ShopABTestController : public Component {
 public:
  /// A, B, and the A and B of the membership layout.
  ShopABTestController(Ref<IAPPack> removeAdsA, Ref<IAPPack> removeAdsB,
                       Ref<IAPPack> noAdsInSubscriptionA, Ref<IAPPack> noAdsInSubscriptionB);

 protected:
  void OnStart() override;
  void Update() override;

 private:
  std::array<Ref<IAPPack>, 4> cards;
  /// The cards' product ids, read once: nothing in a frame makes text.
  std::array<std::string, 4> productIds;
};

/// Shows the one 30-day no-ads card whose product is the price being tried: a purple one while
/// the bundle sale is on, a plain one otherwise.
class ShopPrepaidNoAdsABTestController : public Component {
 public:
  ShopPrepaidNoAdsABTestController(Ref<IAPPack> prepaidNoAdsA, Ref<IAPPack> prepaidNoAdsB,
                                   Ref<IAPPack> purplePrepaidNoAdsA,
                                   Ref<IAPPack> purplePrepaidNoAdsB);

  void Refresh();

 protected:
  void OnStart() override;
  void Update() override;

 private:
  std::array<Ref<IAPPack>, 4> cards;
  std::array<std::string, 4> productIds;
  std::string currentPrepaidNoAdsProductId;
  bool currentNoAdsBundleEnabled = false;
};

}  // namespace peel
