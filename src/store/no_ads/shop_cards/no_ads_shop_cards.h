#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace peel {

class Button;
class IAPPack;
class IAPPackOffer;
class ImageShineEffect;
class Text;
struct IAPPackSO;
namespace ui {
class Element;
}

/// The bundle cards of the shop's prepaid no-ads section, with the controller that picks among
/// them.
ui::Element PrepaidNoAdsBundleShopCards();
/// A 30-day card of that section, selling `pack` from `purchaseLocation`, with an IAPPack that
/// `Into` can fetch. The shop makes one for each price being tried, in a plain and a purple look.
ui::Element PrepaidNoAdsShopItemCard(std::string name, const IAPPackSO& pack,
                                     std::string purchaseLocation, bool isPurple);

/// The shop's card of 30 days without ads: how much paid time is left with a button to extend it,
/// or an offer to buy it.
class PrepaidNoAdsShopItemUI : public Component {
 public:
  static constexpr const char* Description1Text =
      "Removes full screen ads. Keeps ads for rewards and banners";
  static constexpr const char* Description2Text = "No auto renewal. ";
  static constexpr const char* Description3Text = "Extend it when you want";
  static constexpr const char* PlayWithoutInternetText = ", and play without internet";
  static constexpr const char* For30DaysText = " for 30 days";

  struct View {
    Ref<IAPPack> card;
    Ref<Node> inactiveRoot, activeRoot;
    Ref<Text> textPrice, textExtendPrice;
    Ref<Text> textDescriptionInactive, textDescriptionActive;
    Ref<Node> expiryTimer;
    Ref<Text> textTimer;
    Ref<ImageShineEffect> shineBuy, shineExtend;
    Ref<Button> buttonBuy, buttonExtend;
    /// Shown as "noAdsBanner" is 1 or not.
    Ref<Node> bannerOn, bannerOff;
  };

  /// The description that the two remote switches choose.
  static std::string Description(bool banner, bool offlinePlay);

  explicit PrepaidNoAdsShopItemUI(View view) : view(view) {}
  void StartTimer();

 private:
  void OnStart() override;
  void OnEnable() override;
  void Update() override;
  void ShowActive(bool active);
  void Buy();
  Routine CountDownRoutine();

  View view;
  bool isStarted = false;
  uint64_t remainingTimeInSeconds = 0;
  RoutineHandle countdown;
};

/// A bundle's card in the shop: its extras, its discount, the time that it stays on sale.
class PrepaidNoAdsBundleShopItemUI : public Component {
 public:
  struct View {
    Ref<IAPPackOffer> card;
    Ref<Node> bonusParent;
    Ref<Text> textDiscount;
    Ref<Node> timer;
    Ref<Text> textTimer;
    Ref<Button> buttonBuy;
    std::string purchaseLocation;
  };

  explicit PrepaidNoAdsBundleShopItemUI(View view) : view(view) {}

  /// Builds the card again, as the money it brings follows the city.
  void SetPack();
  void BuyPack();
  void SetTimer(uint64_t seconds);
  void HideTimer();
  const Ref<IAPPackOffer>& Card() const { return view.card; }

 private:
  void OnWake() override;
  void OnStart() override { SetPack(); }
  void OnEnable() override;
  void OnDisable() override;

  View view;
  std::vector<Ref<Node>> bonusCards;
};

/// The lifetime card in the shop.
class NoAdsLifetimeShopItemUI : public Component {
 public:
  struct View {
    Ref<IAPPackOffer> card;
    Ref<Node> icon, timer;
    Ref<Text> textTimer;
    Ref<Button> buttonBuy;
    std::string purchaseLocation;
  };

  explicit NoAdsLifetimeShopItemUI(View view) : view(view) {}

  void BuyPack();
  void SetTimer(uint64_t seconds);
  const Ref<IAPPackOffer>& Card() const { return view.card; }

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  View view;
};

/// The info bubble of the 30-day card, whose line on playing without internet shows only while
/// that is offered.
class PrepaidNoAdsBubbleInfoUI : public Component {
 public:
  explicit PrepaidNoAdsBubbleInfoUI(Ref<Node> linePlayWithoutInternet)
      : linePlayWithoutInternet(linePlayWithoutInternet) {}

 private:
  void OnEnable() override;

  Ref<Node> linePlayWithoutInternet;
};

/// Decides which of the bundle cards the shop's prepaid no-ads section shows, keeps their
/// countdowns going and fits the section to them.
class ShopPrepaidNoAdsBundleController : public Component {
 public:
  struct View {
    Ref<Node> content;
    Ref<PrepaidNoAdsBundleShopItemUI> bundleCard, sevenDaysCard;
    Ref<NoAdsLifetimeShopItemUI> lifetimeCard;
  };

  explicit ShopPrepaidNoAdsBundleController(View view) : view(view) {}

  void RefreshContent() const;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  Routine SetUpRoutine();
  Routine ResumeRoutine();
  Routine TimerRoutine();
  /// Runs `step` a frame later, when this is still there.
  void Later(void (ShopPrepaidNoAdsBundleController::*step)());
  Routine LaterRoutine(void (ShopPrepaidNoAdsBundleController::*step)());
  void StartTimerIfStopped();
  void HideBundleCards() const;
  void OnDurationEnd();
  void OnWindowEnd();
  void OnBundlePurchased();
  void On30DPurchased();
  void OnStateChanged();

  View view;
  bool isPermanentNoAdsEnabled = false;
  RoutineHandle timer;
};

}  // namespace peel
