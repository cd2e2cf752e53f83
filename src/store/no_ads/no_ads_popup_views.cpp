/*
 * Builds five popups as element trees and hands their parts to the controllers that run them. The
 * helpers take a section and fill it through Into, so one call both lays out a part and records
 * where it is. Popup has to build the tree first, because the controller is then added to the
 * popup's own node and receives the filled View. Parts that a layout leaves out stay empty in the
 * View; the shared offer code checks for that, except for the frame, the shown section's root and
 * its buy button.
 */
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "store/no_ads/no_ads_popups.h"
#include "store/no_ads/prepaid_no_ads_popup_notify_expired_ui_controller.h"

// The looks of the popups that offer time without ads.
namespace peel {
namespace {

using namespace ui;

/// Above the level's shop and its own popups, below the reward popup that follows a purchase.
constexpr int SortingOrder = 850;
constexpr float HeroSize = 300;
// Larger than the sign in front: centred on each other, the rays reach (560 - 300) / 2 = 130 past
// it on each side.
constexpr float RaysSize = 560;
constexpr Vec2 BuySize{620, 170};

/// The no-ads sign in its rays, with an optional badge for the discount.
Element Hero(NoAdsOfferSection& section, bool withDiscount, float size = HeroSize) {
  // Only the sign is recorded as the pulse, so the rays behind it keep still. Without the badge
  // `textDiscount` stays empty, and Attach writes no discount.
  Element sign = Symbol("no-ads", size).Name("iconNoAds").Into(section.pulse);
  if (withDiscount) {
    sign = sign.With(Badge("").Name("textDiscount").Into(section.textDiscount).Scale(1.4f));
  }
  return Stack{Rays(RaysSize, palette::Sky), sign};
}

/// The switches' details: banners kept or not, and play without internet.
Elements Details(NoAdsOfferSection& section) {
  // Two pairs, of which ShowDetails keeps one line each. With offline play on and the banner
  // switch off, "Removes full screen ads only" and "Play without internet too" remain.
  return {
      Caption("Keeps ads for rewards and banners").Name("bannerOn").Into(section.bannerOn),
      Caption("Removes full screen ads only").Name("bannerOff").Into(section.bannerOff),
      Caption("Play without internet too").Name("offlineOn").Into(section.offlineOn),
      Caption("No auto renewal. Extend it when you want")
          .Name("offlineOff")
          .Into(section.offlineOff),
  };
}

// The text starts empty. Recording it in `textTimer` is what makes ShowBundleSection start the
// countdown that writes it.
Element Timer(NoAdsOfferSection& section) {
  return Pill({Icon("stopwatch", IconSize::Small),
               Line("", style::Body.On(tone::Ink)).Name("textTimer").Into(section.textTimer)})
      .Name("timerPill");
}

// One element fills three fields: the button, its price text and the shine. The effect has to be
// added before it can be recorded. The loading text stands until a price is polled.
Element BuyButton(const std::string& name, NoAdsOfferSection& section) {
  return PriceButton(name, NoAdsOffers::LoadingText)
      .Size(BuySize)
      .Add<ImageShineEffect>()
      .Into(section.buttonBuy)
      .Into(section.textPrice)
      .Into(section.shine);
}

// Starts empty, since the cards depend on the pack: ShowBundleSection rebuilds them at each
// showing.
Element BonusRow(NoAdsOfferSection& section) {
  return Row{}.Name("bonusParent").Gap(space::Small).Into(section.bonusParent);
}

// Here the pulse is the small icon and not the sign, so the controller can hide it along with
// offline play and leave the sign in place.
Element TimedSection(NoAdsOfferSection& section) {
  Elements children{
      Stack{Rays(RaysSize, palette::Sky), Symbol("no-ads", HeroSize)},
      Row{Icon("satellite-antenna", IconSize::Small)
              .Name("iconPlayWithoutInternet")
              .Into(section.pulse),
          Heading("30 days without ads")},
      Body("Removes full screen ads"),
  };
  // Added one by one ahead of the button, so that the button closes the column.
  for (Element& detail : Details(section)) children.push_back(detail);
  children.push_back(BuyButton("buttonBuy30D", section));
  return Column(children).Name("section30D").Gap(space::Small).Into(section.root);
}

// `withExtras` governs the badge, the bonus row and the switches' details together. Without it the
// section is just sign, heading, timer and button, and the fields for the rest stay empty.
Element BundleSection(NoAdsOfferSection& section, const std::string& heading,
                      const std::string& buyName, bool withExtras) {
  Elements children{Hero(section, withExtras), Heading(heading), Timer(section)};
  if (withExtras) {
    children.push_back(BonusRow(section));
    for (Element& detail : Details(section)) children.push_back(detail);
  }
  children.push_back(BuyButton(buyName, section));
  return Column(children).Name("sectionBundle").Gap(space::Small).Into(section.root);
}

// Gives the popups the same tone and order, and leaves only the title to the caller. The close
// button can't be dropped: Attach connects to it without a check.
PopupOptions Options(std::string title) {
  return {.title = std::move(title),
          .tone = tone::Sky,
          .closeButton = true,
          .sortingOrder = SortingOrder};
}

// Both sections share one column, and the controller swaps them at each showing. The bundle starts
// hidden so that they are never both laid out at first.
void AddPrepaid(Node& scene) {
  NoAdsOfferPopup::View view;
  view.popup = Popup(
      scene, "PrepaidNoAdsPopup", Options("No Ads"),
      Column{TimedSection(view.timed),
             BundleSection(view.bundle, "30 days without ads + extras", "buttonBuyBundle", true)
                 .Hidden()});
  view.popup->GetNode().Add<PrepaidNoAdsPopupUIController>(view);
}

// Fills `bundle` alone. The empty `timed` is what tells Attach that there is no second product.
void Add7Days(Node& scene) {
  NoAdsOfferPopup::View view;
  view.popup = Popup(scene, "NoAds7DaysPopup", Options("Try It for 7 Days"),
                     BundleSection(view.bundle, "7 days without ads + extras", "buttonBuy", true));
  view.popup->GetNode().Add<NoAds7DaysPopupUIController>(view);
}

// The product sits in `bundle` because ShowBundleSection shows it and starts its timer. That call
// uses the root unchecked, so the column must be recorded there, while the missing bonus row and
// details are skipped.
void AddLifetime(Node& scene) {
  NoAdsOfferPopup::View view;
  view.popup = Popup(scene, "NoAdsLifetimePopup", Options("No Ads Forever"),
                     Column{Hero(view.bundle, false), Heading("Never see full screen ads again"),
                            Timer(view.bundle), BuyButton("buttonBuy", view.bundle)}
                         .Name("sectionLifetime")
                         .Gap(space::Small)
                         .Into(view.bundle.root));
  view.popup->GetNode().Add<NoAdsLifetimePopupUIController>(view);
}

// Has a View of its own, since its controller works without the shared offer code. The sparkle
// starts hidden and comes on when the window has popped in.
void AddNoAdsOnly(Node& scene) {
  NoAdsOnlyPopupUIController::View view;
  view.popup =
      Popup(scene, "NoAdsOnlyPopup", Options("Remove Ads"),
            Column{Stack{Rays(RaysSize, palette::Gold), Symbol("no-ads", HeroSize)
                                                            .With(Icon("sparkles", IconSize::Medium)
                                                                      .CenteredAt(anchor::TopRight)
                                                                      .Name("sparkle")
                                                                      .Hidden()
                                                                      .Into(view.sparkle))},
                   Body("Removes full screen ads for good"),
                   PriceButton("buttonClaim", NoAdsOffers::LoadingText)
                       .Size(BuySize)
                       .Add<ImageShineEffect>()
                       .Into(view.buttonClaim)
                       .Into(view.textPrice)
                       .Into(view.shine)}
                .Gap(space::Small));
  view.popup->GetNode().Add<NoAdsOnlyPopupUIController>(view);
}

// Stacks two messages over two sections. The warning and the 30-day section start visible, the
// expired message and the bundle hidden.
void AddExpiryReminder(Node& scene) {
  PrepaidNoAdsPopupNotifyExpiredUIController::View view;
  const Element willExpire =
      Column{Heading("Your ad-free time ends soon"),
             Pill({Icon("stopwatch", IconSize::Small), Line("", style::Heading.On(tone::Ink))
                                                           .Name("textTimeLeft")
                                                           .Into(view.textTimeLeft)})}
          .Name("viewWillExpire")
          .Gap(space::Small)
          .Into(view.viewWillExpire);
  const Element hasExpired = Column{Heading("Your ad-free time is over"),
                                    Body("Full screen ads are back. Renew to keep them away.")}
                                 .Name("viewHasExpired")
                                 .Gap(space::Small)
                                 .Hidden()
                                 .Into(view.viewHasExpired);
  const Element timed =
      Column{Stack{Rays(RaysSize, palette::Sky), Symbol("no-ads", HeroSize)},
             Body("30 more days without full screen ads"), BuyButton("buttonBuy30D", view.timed)}
          .Name("section30D")
          .Gap(space::Small)
          .Into(view.timed.root);
  // Laid out by hand instead of through BundleSection: it has a line of body text in place of the
  // heading, and none of the switches' details.
  const Element bundle =
      Column{Hero(view.bundle, true), Body("30 more days without full screen ads, with extras"),
             Timer(view.bundle), BonusRow(view.bundle), BuyButton("buttonBuyBundle", view.bundle)}
          .Name("sectionBundle")
          .Gap(space::Small)
          .Hidden()
          .Into(view.bundle.root);
  // The elements above record into `view`, so it has to live until this call has built them.
  view.popup = Popup(scene, "PrepaidNoAdsExpiredPopup", Options("Ad-Free Time"),
                     Column{willExpire, hasExpired, timed, bundle}.Gap(space::Medium));
  view.popup->GetNode().Add<PrepaidNoAdsPopupNotifyExpiredUIController>(view);
}

}  // namespace

void AddNoAdsPopups(Node& scene) {
  AddPrepaid(scene);
  Add7Days(scene);
  AddLifetime(scene);
  AddNoAdsOnly(scene);
  AddExpiryReminder(scene);
}

}  // namespace peel
