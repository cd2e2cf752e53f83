/*
 * Passes requests for shop sections on to the shop's controller, and holds the ad banner back
 * while the shop page is open. ListenToShop ties the banner to the page's selection and
 * deselection. The scroll requests do nothing when there is no shop instance; the one for gacha
 * packs works through a routine run by the menu.
 */
#include "menus/main/menu_shop_links.h"

#include "ads/ad_manager.h"
#include "engine/ui/controls/scroll_view.h"
#include "menus/main/main_menu_ui_controller.h"
#include "menus/tabs/menu_page.h"
#include "platform/ad_mediation.h"
#include "shell/ads/hub_ads.h"
#include "store/membership/membership_controller.h"
#include "store/shop/shop_scrolling.h"
#include "store/shop/shop_ui_controller.h"

namespace peel {
namespace {

// Hiding and showing must name the same placement, or the banner would not come back.
constexpr const char* BannerPlacement = "default";

}  // namespace

void MenuShopLinks::ListenToShop() const {
  view.pageShop->onSelected.Connect(&menu, [this] { PageShop_OnSelected(); });
  view.pageShop->onDeselected.Connect(&menu, [] { PageShop_OnDeselected(); });
}

// The shine and the subscription test run for members too; only the banner steps are skipped for
// them. Hiding goes together with stopping the refresh, and PageShop_OnDeselected undoes both.
void MenuShopLinks::PageShop_OnSelected() const {
  if (const Ref<ShopUIController> shop = ShopUIController::Instance()) {
    shop->PlayShineEffect();
    shop->RunSubscriptionSeenTest(/*onlyOnce=*/false);
  }
  if (MembershipController::HasMembership()) return;
  HubAds::HideBanner(BannerPlacement);
  AdMediation::Get().StopBannerAutoRefresh(AdManager::BannerAdUnit());
}

// Membership is asked again here, so a player who joins while in the shop leaves it with the
// banner still hidden.
void MenuShopLinks::PageShop_OnDeselected() {
  if (MembershipController::HasMembership()) return;
  HubAds::ShowBanner(BannerPlacement);
  AdMediation::Get().StartBannerAutoRefresh(AdManager::BannerAdUnit());
}

void MenuShopLinks::ScrollToShopKeypacksSection() const {
  if (const Ref<ShopUIController> shop = ShopUIController::Instance()) {
    shop->ScrollToKeypacksSection();
  }
}

void MenuShopLinks::ScrollToShopMoneypacksSection() const {
  if (const Ref<ShopUIController> shop = ShopUIController::Instance()) {
    shop->ScrollToMoneypacksSection();
  }
}

void MenuShopLinks::ScrollToShopSubscriptionSection() const {
  if (const Ref<ShopUIController> shop = ShopUIController::Instance()) {
    shop->ScrollToSubscriptionpacksSection();
  }
}

void MenuShopLinks::ScrollToShopGachaPacksSection() const {
  if (ShopUIController::Instance()) menu.StartRoutine(GachaPacksRoutine());
}

// The shop is looked up again after the wait, since it may have gone in those two frames. Only the
// vertical position changes; x is carried over.
Routine MenuShopLinks::GachaPacksRoutine() const {
  constexpr float HeadRoom = 80;
  co_await WaitFrames(2);
  const Ref<ShopUIController> shop = ShopUIController::Instance();
  if (!shop) co_return;
  ScrollView& scroll = shop->Window().Scroll();
  Node& content = scroll.Content();
  const Node& section = shop->Window().Section(ShopSection::GachaPacks);
  content.SetAnchoredPosition(
      {content.AnchoredPosition().x, ShopScrolling::AnchoredYToShow(scroll, section, HeadRoom)});
}

}  // namespace peel
