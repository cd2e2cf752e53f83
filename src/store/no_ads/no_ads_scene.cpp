#include "store/no_ads/no_ads_scene.h"

#include "core/kit/element.h"
#include "engine/scene/node.h"
#include "menus/main/menu_view.h"
#include "store/no_ads/no_ads_timer_ui.h"
#include "store/no_ads/permanent_no_ads_controller.h"
#include "store/no_ads/prepaid_no_ads_bundle_controller.h"
#include "store/no_ads/prepaid_no_ads_controller.h"
#include "store/no_ads/prepaid_no_ads_notification_controller.h"
#include "store/no_ads/shop_cards/no_ads_shop_cards.h"
#include "store/no_ads/start_no_ads_controller.h"
#include "store/shop/shop_sections.h"
#include "store/shop/shop_ui_controller.h"

namespace peel {

void AddNoAdsToMain(Node& root) {
  Node& node = root.AddChild("NoAds");
  node.Add<PermanentNoAdsController>();
  node.Add<StartNoAdsController>();
  node.Add<PrepaidNoAdsController>();
  node.Add<PrepaidNoAdsBundleController>();
  node.Add<PrepaidNoAdsNotificationController>();
  ShopFillers::Set(ShopSection::PrepaidNoAds, [](const ShopSectionFill& fill) {
    Node& cards = PrepaidNoAdsBundleShopCards().Build(fill.cards);
    // Outside the sequence of offers, the shop decides when the bundle on sale shows.
    fill.shop.SetPrepaidNoAdsBundlePack(ui::PartOf(cards, "prepaidNoAdsBundleShopItem"));
    // The bundles' money follows the city, as the shop's own money packs do.
    for (const Ref<PrepaidNoAdsBundleShopItemUI>& card :
         cards.FindAllInChildren<PrepaidNoAdsBundleShopItemUI>(Search::IncludeInactive)) {
      fill.shop.onRefreshMoneyPacks.Connect(card.Get(), &PrepaidNoAdsBundleShopItemUI::SetPack);
    }
  });
}

void AddNoAdsTimerToMenu(const MenuView& view) {
  // First among the floating buttons: the linear look's column has it at the top.
  NoAdsTimerUI::Build().Build(*view.goNewFloatingButtons).SetAsFirstSibling();
}

}  // namespace peel
