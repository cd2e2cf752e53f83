#pragma once

#include "core/framework/scene_singleton.h"
#include "engine/base/callback.h"
#include "store/no_ads/no_ads_offer_popup.h"

namespace peel {

class Button;

/// Adds the popups that offer time without ads to the menu or a level.
void AddNoAdsPopups(Node& scene);

/// Offers 30 days without ads, or the bundle with extras while that is on sale.
class PrepaidNoAdsPopupUIController : public SceneSingleton<PrepaidNoAdsPopupUIController> {
 public:
  explicit PrepaidNoAdsPopupUIController(NoAdsOfferPopup::View view) : core(std::move(view)) {}

  void Show();
  void Hide(Callback<> onComplete = {}) { core.Hide(std::move(onComplete)); }
  bool IsShowing() const { return core.IsShowing(); }
  bool IsShowingNoAdsBundle() const { return core.IsShowingBundle(); }
  /// Raised as the player closes it.
  Signal<>& onDeclined() { return core.onDeclined; }

 private:
  void OnWake() override;
  void Update() override;
  void Purchase30D();
  void PurchaseBundle();

  NoAdsOfferPopup core;
};

/// Offers the 7-day bundle.
class NoAds7DaysPopupUIController : public SceneSingleton<NoAds7DaysPopupUIController> {
 public:
  explicit NoAds7DaysPopupUIController(NoAdsOfferPopup::View view) : core(std::move(view)) {}

  void Show();
  void Hide(Callback<> onComplete = {}) { core.Hide(std::move(onComplete)); }
  bool IsShowing() const { return core.IsShowing(); }
  Signal<>& onDeclined() { return core.onDeclined; }

 private:
  void OnWake() override;
  void Update() override;
  void Purchase();

  NoAdsOfferPopup core;
};

/// Offers no ads for good.
class NoAdsLifetimePopupUIController : public SceneSingleton<NoAdsLifetimePopupUIController> {
 public:
  explicit NoAdsLifetimePopupUIController(NoAdsOfferPopup::View view) : core(std::move(view)) {}

  void Show();
  void Hide(Callback<> onComplete = {}) { core.Hide(std::move(onComplete)); }
  bool IsShowing() const { return core.IsShowing(); }
  Signal<>& onDeclined() { return core.onDeclined; }

 private:
  void OnWake() override;
  void Update() override;
  void Purchase();

  NoAdsOfferPopup core;
};

/// Offers the plain permanent removal of ads. Nothing in the game opens it yet.
class NoAdsOnlyPopupUIController : public SceneSingleton<NoAdsOnlyPopupUIController> {
 public:
  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Button> buttonClaim;
    Ref<Text> textPrice;
    Ref<ImageShineEffect> shine;
    Ref<Node> sparkle;
  };

  explicit NoAdsOnlyPopupUIController(View view) : view(std::move(view)) {}

  void Show();
  void Hide();
  bool IsShowing() const { return isShowing; }

 private:
  void OnWake() override;
  void Update() override;
  void Claim();

  View view;
  PricePoll price;
  bool isShowing = false;
};

}  // namespace peel
