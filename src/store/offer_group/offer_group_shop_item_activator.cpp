/*
 * Places the two kinds of offer slot in the shop and shows at most one of them. Changes of group,
 * loaded pictures and a claim of no-ads hours each run the same check, which either hides both
 * slots or asks ChooseOfferGroupWidget which one fits. The slot that does not fit is always
 * switched off in the same pass.
 */
#include "store/offer_group/offer_group_shop_item_activator.h"

#include "core/kit/kit.h"
#include "store/collection_event/collection_event_shop_item.h"
#include "store/live_ops/balancy_manager.h"
#include "store/no_ads/start_no_ads_controller.h"
#include "store/offer_group/offer_group_entry_choice.h"
#include "store/offer_group/progressive_offer_shop_item.h"

namespace peel {

OfferGroupShopItemActivator& OfferGroupShopItemActivator::AddTo(Node& shopContent) {
  Node& column =
      ui::Column{}.Name("offerGroupShopItems").Gap(ui::space::Small).Stretch().Build(shopContent);
  // Puts the offers ahead of everything else in the shop's content.
  column.SetAsFirstSibling();
  View view;
  view.progressiveOfferStoreItem = ProgressiveOfferShopItem::AddTo(column);
  view.collectionEventShopItem = CollectionEventShopItem::AddTo(column);
  // The activator sits on the column, not on a slot. Hiding the slots therefore leaves it enabled
  // and connected, ready to show them again.
  return column.Add<OfferGroupShopItemActivator>(view);
}

void OfferGroupShopItemActivator::OnEnable() {
  if (const auto manager = BalancyManager::Instance()) {
    manager->OfferGroupService().OnCurrentOfferGroupUpdated.Connect(
        this, &OfferGroupShopItemActivator::CheckCurrentOfferGroup);
    manager->SpritesPreLoadService().ShopItemSpritesPreload().OnAllSpritesLoaded.Connect(
        this, &OfferGroupShopItemActivator::CheckCurrentOfferGroup);
  }
  if (const auto startNoAds = StartNoAdsController::Instance()) {
    startNoAds->onStartNoAdsClaimed.Connect(this,
                                            &OfferGroupShopItemActivator::CheckCurrentOfferGroup);
  }
  // Catches up with changes made while the shop was closed, when no signal was connected.
  CheckCurrentOfferGroup();
}

void OfferGroupShopItemActivator::OnDisable() {
  if (const auto manager = BalancyManager::Instance()) {
    manager->OfferGroupService().OnCurrentOfferGroupUpdated.Disconnect(this);
    manager->SpritesPreLoadService().ShopItemSpritesPreload().OnAllSpritesLoaded.Disconnect(this);
  }
  if (const auto startNoAds = StartNoAdsController::Instance()) {
    startNoAds->onStartNoAdsClaimed.Disconnect(this);
  }
}

void OfferGroupShopItemActivator::CheckCurrentOfferGroup() {
  const auto manager = BalancyManager::Instance();
  // The shop slots have a preload of their own, so they can be ready at a different time from the
  // popup or the floating button.
  if (!manager || !manager->OfferGroupService().CurrentOfferGroupInfo() ||
      !manager->SpritesPreLoadService().ShopItemSpritesPreload().IsAllSpritesLoaded()) {
    HideAllItems();
    return;
  }
  ShowItem();
}

// With a progressive offer and 60 seconds of no-ads time left the kind is None, both flags below
// are false and both slots are hidden.
void OfferGroupShopItemActivator::ShowItem() {
  const auto manager = BalancyManager::Instance();
  if (!manager) return;
  const std::optional<OfferGroupInfo>& current =
      manager->OfferGroupService().CurrentOfferGroupInfo();
  const OfferGroupWidgetKind kind = ChooseOfferGroupWidget(
      current, OfferEntryPoint::ShopItem,
      manager->SpritesPreLoadService().ShopItemSpritesPreload().IsAllSpritesLoaded(),
      StartNoAdsController::StartNoAdsTimeLeft());
  // A widget of the other kind would show a group that is no longer current.
  const bool isProgressive = kind == OfferGroupWidgetKind::ProgressiveOffer;
  const bool isCollection = kind == OfferGroupWidgetKind::CollectionEvent;
  if (view.progressiveOfferStoreItem) {
    // The group is dereferenced only when the kind is not None, which implies that it is present.
    isProgressive ? view.progressiveOfferStoreItem->ShowItem(*current)
                  : view.progressiveOfferStoreItem->SetActive(false);
  }
  if (view.collectionEventShopItem) {
    isCollection ? view.collectionEventShopItem->ShowItem(*current)
                 : view.collectionEventShopItem->SetActive(false);
  }
}

// Either slot may be missing, so each is tested by itself.
void OfferGroupShopItemActivator::HideAllItems() {
  if (view.progressiveOfferStoreItem) view.progressiveOfferStoreItem->SetActive(false);
  if (view.collectionEventShopItem) view.collectionEventShopItem->SetActive(false);
}

}  // namespace peel
