/*
 * Binds a pack to a card's views, asks the store for the price until it has one, and requests the
 * purchase. SetPack runs the steps in a fixed order, and virtual methods let a fuller card change
 * the title, the bundle and what happens last.
 */
#include "store/cards/iap_pack_offer.h"

#include "core/effects/image_shine_effect.h"
#include "core/util/letter_case.h"
#include "economy/reward_so_extensions.h"
#include "engine/base/clock.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "store/cards/iap_pack_item.h"
#include "store/packs/iap_pack_so.h"
#include "store/purchasing/iap_manager.h"

namespace peel {

IAPPackOffer::IAPPackOffer(View view) : view(std::move(view)) {
  // The parameter of the same name has been moved from by now, so the member must be named through
  // `this`.
  if (this->view.titleText) titleEnding = this->view.titleText->GetText();
}

void IAPPackOffer::SetPack(const IAPPackSO* newPack) {
  if (newPack) pack = newPack;
  if (!pack) return;
  ShowTitle();
  if (view.sparkle) view.sparkle->SetActive(pack->isSparkling);
  UpdatePrice();
  ShowRewards();
  // Set before OnBound, since an override may disable the card again.
  isPackEnabled = true;
  OnBound();
}

void IAPPackOffer::ShowTitle() {
  // A pack named "Starter" on a title laid out as "Pack" reads "STARTER Pack".
  if (view.titleText) view.titleText->SetText(ToUpper(pack->name) + " " + titleEnding);
}

const RewardBundleSO& IAPPackOffer::ShownBundle() const { return *pack->RewardBundle(); }

void IAPPackOffer::ShowRewards() {
  const RewardList& rewards = ShownBundle().rewards;
  // With 3 rows and 2 rewards the last row is hidden; with 5 rewards the last two are not shown.
  for (size_t i = 0; i < view.packItems.size(); ++i) {
    view.packItems[i]->SetActive(i < rewards.size());
    if (i >= rewards.size()) continue;
    const RewardSO& reward = *rewards[i];
    view.packItems[i]->SetPackItem(reward.IconRewardItem(), reward.IconRewardItemSize(),
                                   RewardSOExtensions::PaidAmount(reward), isNativeSize,
                                   isUsingKMB);
  }
}

void IAPPackOffer::UpdatePrice() {
  const auto price = IAPManager::Instance()->GetProductCompletePrice(pack->ProductId());
  view.priceText->SetText(price.value_or("Loading..."));
  // RefreshBuyButton reads this flag, so it is set first. It also stops the polling in Update
  // until the next SetPack.
  isPriceInitialized = price.has_value();
  updatePriceCountdown = updatePriceWaitDuration;
  RefreshBuyButton();
  if (price) OnPriceFound(*price);
}

void IAPPackOffer::RefreshBuyButton() {
  if (view.buyButton) view.buyButton->SetInteractable(isPriceInitialized && IsForSale());
}

void IAPPackOffer::Update() {
  if (!pack || isPriceInitialized) return;
  updatePriceCountdown -= Clock::Get().DeltaTime();
  if (updatePriceCountdown <= 0) UpdatePrice();
}

void IAPPackOffer::BuyPack() {
  if (!pack) return;
  const auto onAnswer = [this](const IAPManager::PurchaseResult& result) {
    if (result.status == IAPManager::PurchaseStatus::Success) onPurchased.Raise();
  };
  IAPManager::Instance()->Purchase(pack->ProductId(), purchaseLocation,
                                   IAPManager::AfterSave({this, onAnswer}));
}

void IAPPackOffer::PlayShineEffect() {
  if (view.shine) view.shine->Play();
}

void IAPPackOffer::StopShineEffect() {
  if (view.shine) view.shine->Stop();
}

}  // namespace peel
