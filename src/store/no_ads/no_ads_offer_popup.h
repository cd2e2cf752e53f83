#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/signal.h"
#include "engine/routine/routines.h"
#include "store/no_ads/no_ads_offer_parts.h"

namespace peel {

class Button;
class Component;
class ImageShineEffect;
class Text;
namespace ui {
class PopupFrame;
}

/// One part of a no-ads offer: a product with its price and what comes with it. Only the root and
/// the buy button are always there.
struct NoAdsOfferSection {
  Ref<Node> root;
  Ref<Button> buttonBuy;
  Ref<Text> textPrice;
  Ref<ImageShineEffect> shine;
  Ref<Text> textTimer, textDiscount;
  Ref<Node> bonusParent;
  /// Shown as "noAdsOfflinePlay" and "noAdsBanner" are 1 or not.
  Ref<Node> offlineOn, offlineOff, bannerOn, bannerOff;
  /// What breathes while the section shows.
  Ref<Node> pulse;

  std::vector<Ref<Node>> bonusCards;
  PricePoll price;

  /// The details that the remote switches choose.
  void ShowDetails() const;
  void PlayShine() const;
  void StopShine() const;
};

/// What the three offers of the no-ads sequence share: the frame, the price polling, the pop in
/// and out, and closing, which declines. Each popup holds one and tells it which section shows.
class NoAdsOfferPopup {
 public:
  struct View {
    Ref<ui::PopupFrame> popup;
    /// The 30-day product; empty in a popup of one section.
    NoAdsOfferSection timed;
    /// The bundle, or the only product of a popup of one section.
    NoAdsOfferSection bundle;
  };

  explicit NoAdsOfferPopup(View view) : view(std::move(view)) {}

  /// Connects the buttons to `owner`, which runs the routines too.
  void Attach(Component& owner, std::function<void()> buyTimed, std::function<void()> buyBundle);
  bool IsShowing() const;
  /// False when the permanent right is owned, and nothing shows.
  bool BeginShow();
  /// Fills the bundle section from `pack` and starts its timer.
  void ShowBundleSection(const IAPPackSO& pack);
  /// The timed section, with its details.
  void ShowTimedSection();
  /// Pops the window in; its close button follows.
  void PopIn();
  /// Polls the price of the shown section's product.
  void Poll(const std::string& productId, float deltaTime);
  void Close();
  void Hide(Callback<> onComplete = {});

  bool IsShowingBundle() const { return isShowingNoAdsBundle; }
  View& Parts() { return view; }

  Signal<> onDeclined;

 private:
  NoAdsOfferSection& Shown() { return isShowingNoAdsBundle ? view.bundle : view.timed; }

  View view;
  Component* owner = nullptr;
  RoutineHandle bundleTimer;
  bool isShowingNoAdsBundle = false;
};

}  // namespace peel
