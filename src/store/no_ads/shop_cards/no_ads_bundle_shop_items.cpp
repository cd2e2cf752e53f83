/*
 * Drives the shop's bundle cards and its lifetime card: each passes its purchase location to its
 * offer on waking, shines while enabled and writes the time that a caller hands it. Both kinds buy
 * through one shared helper, which on success raises the offer's event and then shows what was
 * granted. A bundle also rebuilds its extras from the offer's pack when it starts or is told to.
 */
#include "core/util/time_format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "store/cards/iap_pack_offer.h"
#include "store/no_ads/no_ads_offer_parts.h"
#include "store/no_ads/shop_cards/no_ads_shop_cards.h"
#include "store/packs/iap_pack_so.h"
#include "store/purchasing/iap_manager.h"

namespace peel {
namespace {

constexpr float BonusCardSize = 170;

/// Buys the card's pack once its price is known, and shows what the store granted.
void BuyFrom(Component& owner, const Ref<IAPPackOffer>& card, const std::string& location,
             void (*show)(const IAPPackSO&)) {
  // A tap before the price is known is dropped, and the button can simply be tapped again later.
  if (!card->IsPriceInitialized()) return;
  const IAPPackSO& pack = *card->Pack();
  // The callback holds its own Ref to the card but only a plain reference to the pack, so the pack
  // must outlive the purchase.
  IAPManager::Instance()->Purchase(
      pack.ProductId(), location,
      IAPManager::AfterSave({&owner, [card, &pack, show](const IAPManager::PurchaseResult& result) {
                               // Any status but Success ends here, with no event raised and
                               // nothing shown.
                               if (result.status != IAPManager::PurchaseStatus::Success) return;
                               card->onPurchased.Raise();
                               show(pack);
                             }}));
}

std::string TimeText(uint64_t seconds) {
  return LongExtensions::ToCustomTimeFormat(static_cast<int64_t>(seconds));
}

}  // namespace

void PrepaidNoAdsBundleShopItemUI::SetPack() {
  view.card->SetPack(nullptr);
  // The pack is read back from the offer after the call above; when it has none, the earlier bonus
  // cards stay as they are.
  if (const IAPPackSO* pack = view.card->Pack()) {
    NoAdsOffers::RebuildBonusCards(*view.bonusParent, *pack, bonusCards, BonusCardSize);
  }
  // The discount label is optional, unlike the other parts of the view.
  if (view.textDiscount) view.textDiscount->SetText(NoAdsOffers::DiscountText());
}

void PrepaidNoAdsBundleShopItemUI::OnWake() {
  view.card->SetPurchaseLocation(view.purchaseLocation);
  view.buttonBuy->onClick.Connect(this, &PrepaidNoAdsBundleShopItemUI::BuyPack);
}

void PrepaidNoAdsBundleShopItemUI::OnEnable() { view.card->PlayShineEffect(); }

void PrepaidNoAdsBundleShopItemUI::OnDisable() { view.card->StopShineEffect(); }

void PrepaidNoAdsBundleShopItemUI::BuyPack() {
  BuyFrom(*this, view.card, view.purchaseLocation, &NoAdsOffers::ShowBoughtBundle);
}

void PrepaidNoAdsBundleShopItemUI::SetTimer(uint64_t seconds) {
  view.textTimer->SetText(TimeText(seconds));
}

void PrepaidNoAdsBundleShopItemUI::HideTimer() { view.timer->SetActive(false); }

void NoAdsLifetimeShopItemUI::OnWake() {
  view.card->SetPurchaseLocation(view.purchaseLocation);
  view.buttonBuy->onClick.Connect(this, &NoAdsLifetimeShopItemUI::BuyPack);
}

void NoAdsLifetimeShopItemUI::OnEnable() {
  // Started on enable and stopped on disable as a pair, so the icon doesn't go on moving while the
  // card is hidden.
  view.card->PlayShineEffect();
  NoAdsOffers::Breathe(*view.icon);
}

void NoAdsLifetimeShopItemUI::OnDisable() {
  view.card->StopShineEffect();
  NoAdsOffers::StopBreathing(*view.icon);
}

void NoAdsLifetimeShopItemUI::BuyPack() {
  BuyFrom(*this, view.card, view.purchaseLocation, &NoAdsOffers::ShowBoughtLifetime);
}

void NoAdsLifetimeShopItemUI::SetTimer(uint64_t seconds) {
  view.textTimer->SetText(TimeText(seconds));
}

}  // namespace peel
