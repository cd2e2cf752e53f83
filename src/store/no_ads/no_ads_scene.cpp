#include "store/no_ads/no_ads_scene.h"

#include "engine/scene/node.h"
#include "store/no_ads/permanent_no_ads_controller.h"
#include "store/no_ads/prepaid_no_ads_bundle_controller.h"
#include "store/no_ads/prepaid_no_ads_controller.h"
#include "store/no_ads/start_no_ads_controller.h"

namespace peel {

void AddNoAdsToMain(Node& root) {
  Node& node = root.AddChild("NoAds");
  node.Add<PermanentNoAdsController>();
  node.Add<StartNoAdsController>();
  node.Add<PrepaidNoAdsController>();
  node.Add<PrepaidNoAdsBundleController>();
}

}  // namespace peel
