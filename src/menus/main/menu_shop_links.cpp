#include "menus/main/menu_shop_links.h"

#include "ads/ad_manager.h"
#include "engine/ui/controls/scroll_view.h"
#include "menus/main/main_menu_ui_controller.h"
#include "menus/tabs/menu_page.h"
#include "platform/ad_mediation.h"
#include "platform/orvo_analytics.h"
#include "shell/ads/hub_ads.h"
#include "shell/application/feature_flags.h"
#include "store/membership/membership_controller.h"
#include "store/shop/shop_window_ui.h"

namespace peel {
namespace {

constexpr const char* BannerPlacement = "default";

ShopWindowUI* ShopWindowOf(const MenuView& view) {
  return view.scrollRectShop->GetNode().Find<ShopWindowUI>();
}

bool IsOfferingSubscription(const ShopWindowUI& shop) {
  return FeatureFlags::IsSubscriptionEnabled() && shop.IsSubscriptionSectionVisible() &&
         MembershipController::Instance()->LatestSubscriptionMembership() ==
             SubscriptionMembership::NonMembership;
}

}  // namespace

void MenuShopLinks::ListenToShop() const {
  view.pageShop->onSelected.Connect(&menu, [this] { PageShop_OnSelected(); });
  view.pageShop->onDeselected.Connect(&menu, [] { PageShop_OnDeselected(); });
}

void MenuShopLinks::PageShop_OnSelected() const {
  // Not yet built: ShopUIController's PlayShineEffect.
  if (ShopWindowUI* shop = ShopWindowOf(view); shop && IsOfferingSubscription(*shop)) {
    shop->isSubscriptionSectionSeen = true;
    OrvoAnalytics::MissionStarted(
        {.missionType = "subscription", .missionName = "subscription", .missionID = "1"});
  }
  if (MembershipController::HasMembership()) return;
  HubAds::HideBanner(BannerPlacement);
  AdMediation::Get().StopBannerAutoRefresh(AdManager::BannerAdUnit());
}

void MenuShopLinks::PageShop_OnDeselected() {
  if (MembershipController::HasMembership()) return;
  HubAds::ShowBanner(BannerPlacement);
  AdMediation::Get().StartBannerAutoRefresh(AdManager::BannerAdUnit());
}

void MenuShopLinks::ScrollToShopKeypacksSection() const {
  if (ShopWindowOf(view)) menu.StartRoutine(KeypacksRoutine());
}

void MenuShopLinks::ScrollToShopSubscriptionSection() const {
  if (ShopWindowOf(view)) menu.StartRoutine(SubscriptionRoutine());
}

void MenuShopLinks::ScrollToShopGachaPacksSection() const {
  if (ShopWindowOf(view)) menu.StartRoutine(GachaPacksRoutine());
}

Routine MenuShopLinks::KeypacksRoutine() const {
  co_await EndOfFrame();
  view.scrollRectShop->SetVerticalNormalizedPosition(ListScrolling::GetNormalizedPositionY(
      *view.contentShop, *ShopWindowOf(view)->activeKeyGemSection, true,
      ListScrolling::TopLeftCorner));
}

Routine MenuShopLinks::SubscriptionRoutine() const {
  co_await WaitFrames(2);
  view.scrollRectShop->SetVerticalNormalizedPosition(ListScrolling::GetNormalizedPosition(
      *view.scrollRectShop, *ShopWindowOf(view)->sectionSubscriptionPacks, false));
}

Routine MenuShopLinks::GachaPacksRoutine() const {
  constexpr float HeadRoom = 80;
  co_await WaitFrames(2);
  const Node& scroll = view.scrollRectShop->GetNode();
  const Node& section = *ShopWindowOf(view)->sectionGachaPacks;
  Node& content = *view.contentShop;
  const float depth =
      scroll.ToLocal(content.WorldPosition()).y - scroll.ToLocal(section.WorldPosition()).y;
  content.SetAnchoredPosition(
      {content.AnchoredPosition().x, depth + section.LocalRect().min.y - HeadRoom});
}

}  // namespace peel
