#include "store/no_ads/no_ads_scene.h"

#include "core/kit/element.h"
#include "engine/scene/node.h"
#include "menus/main/menu_view.h"
#include "store/no_ads/no_ads_timer_ui.h"
#include "store/no_ads/permanent_no_ads_controller.h"
#include "store/no_ads/prepaid_no_ads_bundle_controller.h"
#include "store/no_ads/prepaid_no_ads_controller.h"
#include "store/no_ads/prepaid_no_ads_notification_controller.h"
#include "store/no_ads/start_no_ads_controller.h"

namespace peel {

void AddNoAdsToMain(Node& root) {
  Node& node = root.AddChild("NoAds");
  node.Add<PermanentNoAdsController>();
  node.Add<StartNoAdsController>();
  node.Add<PrepaidNoAdsController>();
  node.Add<PrepaidNoAdsBundleController>();
  node.Add<PrepaidNoAdsNotificationController>();
}

void AddNoAdsTimerToMenu(const MenuView& view) {
  NoAdsTimerUI::Build().Build(*view.topRightFloatingButtonsParent);
}

}  // namespace peel
