/*
 * Lays out the shop's no-ads cards and attaches the components that run them. Each builder makes
 * its views as shared pointers, `Into` fills them with references to the nodes, and a `Do` step
 * then hands copies of them to the components. Sharing keeps a view alive after the builder has
 * returned. The section's own `Do` step hands its controller the references that the card steps
 * store, so the cards have to be built before it runs.
 */
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "store/cards/iap_pack.h"
#include "store/cards/iap_pack_offer.h"
#include "store/no_ads/no_ads_content.h"
#include "store/no_ads/shop_cards/no_ads_shop_cards.h"
#include "store/packs/store_packs.h"

// The looks of the shop's no-ads cards.
namespace peel {
namespace {

using namespace ui;

/// Narrow enough to stand beside the remove-ads card.
constexpr float CardWidth = 600;
constexpr float SignSize = 130;
constexpr Vec2 BuySize{400, 130};

// The name is what `PartOf` finds the sign by: the lifetime card passes its own, so that it can
// fetch the icon that breathes.
Element Sign(std::string name = "iconNoAds") {
  return Symbol("no-ads", SignSize).Name(std::move(name));
}

// Hands out the whole pill as well as its text, so that a card can hide the timer, stopwatch
// included, or just rewrite the time.
Element TimerPill(Ref<Node>& timer, Ref<Text>& text) {
  return Pill({Icon("stopwatch", IconSize::Small),
               Line("", style::Body.On(tone::Ink)).Name("textTimer").Into(text)})
      .Name("timer")
      .Into(timer);
}

// One node fills four references: the button whose clicks the card's component connects, and the
// offer's buy button, price text and shine. "Loading..." stands until a price is written over it.
Element Buy(std::string name, IAPPackOffer::View& card, Ref<Button>& button) {
  return PriceButton(std::move(name), "Loading...")
      .Size(BuySize)
      .Add<ImageShineEffect>()
      .Into(button)
      .Into(card.buyButton)
      .Into(card.priceText)
      .Into(card.shine);
}

// Holds both states of the card, one root for buying and one for extending. Only `card` becomes an
// IAPPack; `extend` just collects the references of the second button, of which the shine is used.
// That button's price text goes to `textExtendPrice` as well, and the card's component copies the
// price into it. `pack` is captured by reference further down, so it must outlive the building of
// the card.
Element PrepaidCard(std::string name, const IAPPackSO& pack, std::string location, bool isPurple) {
  auto view = std::make_shared<PrepaidNoAdsShopItemUI::View>();
  auto card = std::make_shared<IAPPackOffer::View>();
  auto extend = std::make_shared<IAPPackOffer::View>();
  // Starts hidden; the info button toggles it. Its last line is named so that the bubble's
  // component can switch it by itself.
  const Element bubble =
      Bubble({Caption("Removes full screen ads"), Caption("Keeps ads for rewards and banners"),
              Caption("Plays without internet").Name("linePlayWithoutInternet")},
             anchor::Top)
          // Framed, as it opens over the white of the cards.
          .With(ShapeOutline(palette::Sky).Fill())
          .Name("bubbleInfo")
          .Hidden();
  // This root starts visible and the active one hidden, so the card looks like an offer until its
  // component has read the time left.
  const Element inactive =
      Column{Caption("").Name("textDescription").Into(view->textDescriptionInactive),
             Buy("buttonBuy", *card, view->buttonBuy)}
          .Name("inactiveRoot")
          .Gap(space::Small)
          .Into(view->inactiveRoot);
  // The time left sits over the button that extends it, as the card is too narrow for both side
  // by side.
  const Element active =
      Column{Caption("").Name("textDescription").Into(view->textDescriptionActive),
             TimerPill(view->expiryTimer, view->textTimer),
             Buy("buttonExtend", *extend, view->buttonExtend).Into(view->textExtendPrice)}
          .Name("activeRoot")
          .Gap(space::Small)
          .Hidden()
          .Into(view->activeRoot);
  // The info button keeps a place of its own beside the title, which it would otherwise cover.
  const Element element =
      Card({Row{Sign(), Heading("30 Days No Ads").Grow(), SymbolButton("buttonInfo", "info")}.Gap(
                space::Tiny),
            Caption("Banners stay").Name("bannerOn").Into(view->bannerOn),
            Caption("Full screen ads only").Name("bannerOff").Into(view->bannerOff), inactive,
            active, bubble.At(anchor::TopRight, {-space::Small, -TouchTarget - space::Small})});
  // The purple look differs from the plain one by its outline alone.
  return (isPurple ? element.With(ShapeOutline(palette::Plum).Fill()) : element)
      .Name(std::move(name))
      .Width(CardWidth)
      .Do([view, card, extend, &pack, location = std::move(location)](Node& node) {
        // `Buy` stored these in the offer views, so they are carried over to the card's view here.
        // It has to happen before the component is added at the end, because that takes a copy of
        // the view and would miss later changes.
        view->textPrice = card->priceText;
        view->shineBuy = card->shine;
        view->shineExtend = extend->shine;
        // The card shows its time rather than an owned state, so it takes none of the extras.
        view->card =
            node.Add<IAPPack>(*card, IAPPack::Extras{},
                              IAPPack::Options{.pack = &pack, .purchaseLocation = location});
        Node& bubbleNode = PartOf(node, "bubbleInfo");
        bubbleNode.Add<PrepaidNoAdsBubbleInfoUI>(PartOf(bubbleNode, "linePlayWithoutInternet"));
        // The click handler is connected without an owner, so it keeps a Ref and tests it before
        // use, in case the bubble has gone by then.
        const Ref<Node> bubbleRef = bubbleNode;
        PartOf(node, "buttonInfo").Get<Button>().onClick.ConnectUnowned([bubbleRef] {
          if (bubbleRef) bubbleRef->SetActive(!bubbleRef->IsActive());
        });
        // Comes last, when `card`, the price text and both shines are in the view that it copies.
        node.Add<PrepaidNoAdsShopItemUI>(*view);
      });
}

// `ref` is captured by reference and written only when the node is built, so it must still exist
// then. The caller passes a field of the section's shared view, which that section's own step
// keeps alive.
Element BundleCard(std::string name, const IAPPackSO& pack, std::string location,
                   Ref<PrepaidNoAdsBundleShopItemUI>& ref) {
  auto view = std::make_shared<PrepaidNoAdsBundleShopItemUI::View>();
  auto card = std::make_shared<IAPPackOffer::View>();
  view->purchaseLocation = std::move(location);
  return Card({Line("", style::Body).Name("titleText").Into(card->titleText),
               Row{Sign().With(Badge("").Name("textDiscount").Into(view->textDiscount)),
                   TimerPill(view->timer, view->textTimer)}
                   .Gap(space::Small),
               Row{}.Name("bonusParent").Gap(space::Tiny).Into(view->bonusParent),
               Buy("buttonBuy", *card, view->buttonBuy)})
      .Name(std::move(name))
      .Width(CardWidth)
      .Hidden()
      .Do([view, card, &pack, &ref](Node& node) {
        view->card = node.Add<IAPPackOffer>(*card);
        // The pack is set before the component joins, as the component later reads it back from
        // the offer to build the extras.
        view->card->SetPack(&pack);
        ref = node.Add<PrepaidNoAdsBundleShopItemUI>(*view);
      });
}

// Takes no pack or location from its caller, unlike the bundles: both come from NoAdsContent. The
// title is fixed text, so the offer gets no title to fill.
Element LifetimeCard(Ref<NoAdsLifetimeShopItemUI>& ref) {
  auto view = std::make_shared<NoAdsLifetimeShopItemUI::View>();
  auto card = std::make_shared<IAPPackOffer::View>();
  view->purchaseLocation = NoAdsContent::Get().locations.shopLifetime;
  return Card({Line("No Ads Forever", style::Body),
               Row{Sign("iconLifetime"), TimerPill(view->timer, view->textTimer)}.Gap(space::Small),
               Caption("Never see full screen ads again"),
               Buy("buttonBuy", *card, view->buttonBuy)})
      .Name("noAdsLifetimeShopItem")
      .Width(CardWidth)
      .Hidden()
      .Do([view, card, &ref](Node& node) {
        // The sign has no `Into` of its own, so it is looked up by the name given above.
        view->icon = PartOf(node, "iconLifetime");
        view->card = node.Add<IAPPackOffer>(*card);
        view->card->SetPack(NoAdsContent::Get().lifetimePack);
        ref = node.Add<NoAdsLifetimeShopItemUI>(*view);
      });
}

}  // namespace

// All three cards are built hidden, and the controller shows the one that is on offer. The two
// bundles differ only in name, pack and purchase location.
Element PrepaidNoAdsBundleShopCards() {
  auto view = std::make_shared<ShopPrepaidNoAdsBundleController::View>();
  const StorePacks& packs = StorePacks::Get();
  const NoAdsContent::Locations& at = NoAdsContent::Get().locations;
  return Column{BundleCard("prepaidNoAdsBundleShopItem", *packs.prepaidNoAdsBundlePack,
                           at.shopBundle, view->bundleCard),
                BundleCard("noAds7DaysBundleShopItem", *packs.noAds7DaysBundlePack,
                           at.shopSevenDays, view->sevenDaysCard),
                LifetimeCard(view->lifetimeCard)}
      .Name("prepaidNoAdsBundleShopCards")
      .Gap(space::Medium)
      .Do([view](Node& node) {
        // The column itself is the content whose layout the controller rebuilds after showing or
        // hiding a card.
        view->content = node;
        node.Add<ShopPrepaidNoAdsBundleController>(*view);
      });
}

Element PrepaidNoAdsShopItemCard(std::string name, const IAPPackSO& pack,
                                 std::string purchaseLocation, bool isPurple) {
  return PrepaidCard(std::move(name), pack, std::move(purchaseLocation), isPurple);
}

}  // namespace peel
