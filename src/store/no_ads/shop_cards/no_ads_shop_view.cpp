#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "store/cards/iap_pack_offer.h"
#include "store/no_ads/no_ads_content.h"
#include "store/no_ads/shop_cards/no_ads_shop_cards.h"
#include "store/packs/store_packs.h"

// The looks of the shop's no-ads cards.
namespace peel {
namespace {

using namespace ui;

constexpr float CardWidth = 1000;
constexpr float SignSize = 210;
constexpr Vec2 BuySize{420, 140};

Element Sign(std::string name = "iconNoAds") {
  return Stack{Rays(SignSize * 1.5f, palette::Sky),
               Symbol("no-ads", SignSize).Name(std::move(name))};
}

Element TimerPill(Ref<Node>& timer, Ref<Text>& text) {
  return Pill({Icon("stopwatch", IconSize::Small),
               Line("", style::Body.On(tone::Ink)).Name("textTimer").Into(text)})
      .Name("timer")
      .Into(timer);
}

Element Buy(std::string name, IAPPackOffer::View& card, Ref<Button>& button) {
  return PriceButton(std::move(name), "Loading...")
      .Size(BuySize)
      .Add<ImageShineEffect>()
      .Into(button)
      .Into(card.priceText)
      .Into(card.shine);
}

Element PrepaidCard(Ref<PrepaidNoAdsShopItemUI>& ref) {
  auto view = std::make_shared<PrepaidNoAdsShopItemUI::View>();
  auto card = std::make_shared<IAPPackOffer::View>();
  auto extend = std::make_shared<IAPPackOffer::View>();
  const Element bubble =
      Bubble({Caption("Removes full screen ads"), Caption("Keeps ads for rewards and banners"),
              Caption("Plays without internet").Name("linePlayWithoutInternet")},
             anchor::Top)
          .Name("bubbleInfo")
          .Hidden();
  const Element inactive =
      Column{Caption("").Name("textDescription").Into(view->textDescriptionInactive),
             Buy("buttonBuy", *card, view->buttonBuy)}
          .Name("inactiveRoot")
          .Gap(space::Small)
          .Into(view->inactiveRoot);
  const Element active =
      Column{Caption("").Name("textDescription").Into(view->textDescriptionActive),
             Row{TimerPill(view->expiryTimer, view->textTimer),
                 Buy("buttonExtend", *extend, view->buttonExtend).Into(view->textExtendPrice)}
                 .Gap(space::Small)}
          .Name("activeRoot")
          .Gap(space::Small)
          .Hidden()
          .Into(view->activeRoot);
  return Card({Row{Sign(),
                   Column{Heading("30 Days No Ads"),
                          Caption("Banners stay").Name("bannerOn").Into(view->bannerOn),
                          Caption("Full screen ads only").Name("bannerOff").Into(view->bannerOff),
                          inactive, active}
                       .Gap(space::Tiny)
                       .Grow()},
               SymbolButton("buttonInfo", "info")
                   .At(anchor::TopRight, {-space::Small, -space::Small}),
               bubble.At(anchor::TopRight, {-space::Small, -TouchTarget - space::Small})})
      .Name("prepaidNoAdsShopItem")
      .Width(CardWidth)
      .Do([view, card, extend, &ref](Node& node) {
        view->textPrice = card->priceText;
        view->shineBuy = card->shine;
        view->shineExtend = extend->shine;
        view->card = node.Add<IAPPackOffer>(*card);
        Node& bubbleNode = PartOf(node, "bubbleInfo");
        bubbleNode.Add<PrepaidNoAdsBubbleInfoUI>(PartOf(bubbleNode, "linePlayWithoutInternet"));
        const Ref<Node> bubbleRef = bubbleNode;
        PartOf(node, "buttonInfo").Get<Button>().onClick.ConnectUnowned([bubbleRef] {
          if (bubbleRef) bubbleRef->SetActive(!bubbleRef->IsActive());
        });
        ref = node.Add<PrepaidNoAdsShopItemUI>(*view);
      });
}

Element BundleCard(std::string name, const IAPPackSO& pack, std::string location,
                   Ref<PrepaidNoAdsBundleShopItemUI>& ref) {
  auto view = std::make_shared<PrepaidNoAdsBundleShopItemUI::View>();
  auto card = std::make_shared<IAPPackOffer::View>();
  view->purchaseLocation = std::move(location);
  return Card({Row{Stack{Sign(),
                         Badge("").Name("textDiscount").Into(view->textDiscount).Scale(1.3f)},
                   Column{Line("", style::Heading).Name("titleText").Into(card->titleText),
                          TimerPill(view->timer, view->textTimer)}
                       .Gap(space::Small)
                       .Grow()},
               Row{}.Name("bonusParent").Gap(space::Small).Into(view->bonusParent),
               Buy("buttonBuy", *card, view->buttonBuy)})
      .Name(std::move(name))
      .Width(CardWidth)
      .Hidden()
      .Do([view, card, &pack, &ref](Node& node) {
        view->card = node.Add<IAPPackOffer>(*card);
        view->card->SetPack(&pack);
        ref = node.Add<PrepaidNoAdsBundleShopItemUI>(*view);
      });
}

Element LifetimeCard(Ref<NoAdsLifetimeShopItemUI>& ref) {
  auto view = std::make_shared<NoAdsLifetimeShopItemUI::View>();
  auto card = std::make_shared<IAPPackOffer::View>();
  view->purchaseLocation = NoAdsContent::Get().locations.shopLifetime;
  return Card({Row{Sign("iconLifetime"),
                   Column{Heading("No Ads Forever"), Caption("Never see full screen ads again"),
                          TimerPill(view->icon, view->textTimer)}
                       .Gap(space::Small)
                       .Grow()},
               Buy("buttonBuy", *card, view->buttonBuy)})
      .Name("noAdsLifetimeShopItem")
      .Width(CardWidth)
      .Hidden()
      .Do([view, card, &ref](Node& node) {
        view->icon = PartOf(node, "iconLifetime");
        view->card = node.Add<IAPPackOffer>(*card);
        view->card->SetPack(NoAdsContent::Get().lifetimePack);
        ref = node.Add<NoAdsLifetimeShopItemUI>(*view);
      });
}

}  // namespace

Element PrepaidNoAdsShopCards() {
  auto view = std::make_shared<ShopPrepaidNoAdsBundleController::View>();
  const StorePacks& packs = StorePacks::Get();
  const NoAdsContent::Locations& at = NoAdsContent::Get().locations;
  return Column{PrepaidCard(view->prepaidCard),
                BundleCard("prepaidNoAdsBundleShopItem", *packs.prepaidNoAdsBundlePack,
                           at.shopBundle, view->bundleCard),
                BundleCard("noAds7DaysBundleShopItem", *packs.noAds7DaysBundlePack,
                           at.shopSevenDays, view->sevenDaysCard),
                LifetimeCard(view->lifetimeCard)}
      .Name("prepaidNoAdsShopCards")
      .Gap(space::Medium)
      .Do([view](Node& node) {
        view->content = node;
        node.Add<ShopPrepaidNoAdsBundleController>(*view);
      });
}

}  // namespace peel
