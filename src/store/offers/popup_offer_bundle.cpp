/*
 * Builds the special-offer popup in code and runs its opening and closing. AddTo lays out the
 * frame around a purchase card and puts this component on it. OnWake hides the window and leads
 * both ways out, a purchase and the close button, to Hide, and OnStart fills the card from the
 * no-ads content. ShowPopup and Hide share isShowing, which turns a repeated call into a no-op,
 * and onComplete, which waits for a close without a purchase.
 */
#include "store/offers/popup_offer_bundle.h"

#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "engine/tween/tweens.h"
#include "store/cards/iap_pack_item.h"
#include "store/cards/iap_pack_offer.h"
#include "store/no_ads/no_ads_content.h"
#include "store/packs/iap_pack_so.h"

namespace peel {
namespace {

using namespace ui;

/// Above the power-up buttons that open it, below the reward popup of a purchase.
constexpr int SortingOrder = 850;
constexpr int ShownRewards = 3;

}  // namespace

void PopupOfferBundle::AddTo(Node& scene) {
  View view;
  IAPPackOffer::View card;
  Ref<Button> buttonBuy;
  Elements items = Repeat(ShownRewards, [&card](int) { return PackItem().Into(card.packItems); });
  view.popup = Popup(
      scene, "PopupOfferBundle",
      {.title = "Special Offer",
       .tone = tone::Plum,
       .closeButton = true,
       .sortingOrder = SortingOrder},
      Column{Line("", style::Title).Name("titleText").Into(card.titleText),
             Stack{Rays(520, palette::Gold),
                   Picture(nullptr, Vec2(IconSize::Hero)).Name("bundleIcon").Into(view.bundleIcon)},
             Panel({Row(items).Gap(space::Medium)}).Stretch(),
             PriceButton("buttonBuyPack", "")
                 .Size(ButtonSize::Large)
                 .Add<ImageShineEffect>()
                 .Into(buttonBuy)
                 .Into(card.buyButton)
                 .Into(card.priceText)
                 .Into(card.shine)}
          .Gap(space::Medium));
  // Comes after the popup is built, since building it is what fills the card's parts through Into.
  view.offer = view.popup->window->Add<IAPPackOffer>(card);
  view.offer->SetPurchaseLocation(NoAdsContent::Get().locations.offerBundle);
  buttonBuy->onClick.Connect(view.offer.Get(), &IAPPackOffer::BuyPack);
  view.popup->GetNode().Add<PopupOfferBundle>(view);
}

void PopupOfferBundle::OnWake() {
  overlayAlpha = DimmerOpacity;
  view.popup->window->SetActive(false);
  view.offer->onPurchased.Connect(this, [this] { Hide(/*isOfferPurchased=*/true); });
  view.popup->buttonClose->onClick.Connect(this, [this] { Hide(/*isOfferPurchased=*/false); });
}

void PopupOfferBundle::OnStart() {
  const IAPPackSO& pack = *NoAdsContent::Get().offerBundlePack;
  view.offer->SetPack(&pack);
  view.bundleIcon->SetSprite(pack.IconItem());
}

void PopupOfferBundle::ShowPopup(Callback<> onCompleted) {
  // A call while the popup shows changes nothing: its callback is dropped and the first caller's
  // stays in place.
  if (std::exchange(isShowing, true)) return;
  onComplete = std::move(onCompleted);
  currentWatchRVCount = 0;
  const Ref<PopupFrame> popup = view.popup;
  const Ref<IAPPackOffer> offer = view.offer;
  popup->group->SetInteractable(true);
  // The steps are chained: the dimmer fades in, then the window scales up, then the shine starts.
  // The lambdas hold their own refs instead of reading view.
  TweenShortcuts::FadeIn(popup->overlay, overlayAlpha, PopInSeconds)
      .Ease(Ease::InQuint)
      .ShowOnStart(popup->overlay)
      .OnComplete([popup, offer] {
        TweenShortcuts::ScaleIn(popup->window, PopInSeconds).OnComplete([offer] {
          offer->PlayShineEffect();
        });
      })
      .Owner(*this);
}

void PopupOfferBundle::Hide(bool isOfferPurchased) {
  // Whichever way out comes first wins, so a close tapped after a purchase cannot run onComplete
  // as well.
  if (!std::exchange(isShowing, false)) return;
  // A purchase drops the video that closing would have started.
  if (!isOfferPurchased) onComplete();
  onComplete = nullptr;
  const Ref<PopupFrame> popup = view.popup;
  const Ref<IAPPackOffer> offer = view.offer;
  // Blocks taps while the window shrinks; ShowPopup turns them on again.
  popup->group->SetInteractable(false);
  TweenShortcuts::ScaleOut(popup->window, PopInSeconds)
      .OnComplete([popup, offer] {
        offer->StopShineEffect();
        popup->window->SetActive(false);
        // Starts once the window is gone, so closing mirrors the order of opening.
        TweenShortcuts::FadeOutDeactivate(popup->overlay, PopInSeconds).Ease(Ease::InQuint);
      })
      .Owner(*this);
}

}  // namespace peel
