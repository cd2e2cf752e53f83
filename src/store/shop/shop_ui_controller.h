#pragma once

#include <vector>

#include "core/framework/scene_singleton.h"
#include "engine/base/callback.h"
#include "engine/base/signal.h"
#include "engine/routine/task.h"
#include "engine/tween/tween.h"
#include "store/shop/shop_view.h"

namespace peel {

struct CurrencyPackSO;
struct IAPPackSO;

/// The shop: the menu's Shop page, and over a level an overlay that pauses it. It binds the cards,
/// swaps the key packs for their sale during a key-collection event, brings a section into view,
/// and decides whether the no-ads and membership offers show.
///
/// Cards of other folders come in through a ShopFiller (shop_sections.h), which is handed this
/// controller. Such a card either joins `AddPack` (an IAPPack), or connects its own binding to the
/// signals below with itself as owner: `onRefresh` (Refresh, after the card-pack section decided
/// whether it shows), `onSetPacks` (each binding of every card), `onRefreshMoneyPacks` (after money
/// amounts changed) and the two shine signals.
class ShopUIController : public SceneSingleton<ShopUIController> {
 public:
  /// While a level is loaded the overlay serves it; in the menu, `isDeactivate` keeps it a page.
  explicit ShopUIController(bool isDeactivate) : isDeactivate(isDeactivate) {}

  /// Before it wakes.
  void SetView(ShopView built) { view = std::move(built); }
  ShopWindowUI& Window() const { return *view.window; }
  const ShopView& View() const { return view; }

  /// The level's overlay. Hide's callback is not called when it was not showing.
  void Show();
  void Hide(Callback<> onComplete = {});
  void ButtonClose_OnClick() { Hide(); }
  bool IsShowing() const { return isShowing; }

  void Refresh();
  void SetPacks();
  void RefreshMoneyPacks();

  void ScrollToKeypacksSection();
  void ScrollToMoneypacksSection();
  void ScrollToSubscriptionpacksSection();
  void ScrollToBundleFTUESection();
  void ScrollToPrepaidNoAdsSection();

  void PlayShineEffect();
  void StopShineEffect();

  /// The shell has granted permanent no-ads.
  void HandlePermanentRemoveAdsPurchased();
  void RemoveAds_OnPurchased() { isPurchasedRemoveAds = true; }

  /// Another folder's card, bound and shone with the shop's own.
  void AddPack(IAPPack& card);
  /// The no-ads section's card of the bundle on sale, which the shop shows while the bundle may
  /// be bought outside the sequence of no-ads offers.
  void SetPrepaidNoAdsBundlePack(Node& card) { prepaidNoAdsBundlePack = card; }

  /// The power-up buttons offer the shop when keys cannot pay for this.
  const CurrencyPackSO* CheapestBoosterPack() const;
  static bool IsPurchasedRemoveAds() { return isPurchasedRemoveAds; }
  bool IsKeyPacksHalfPrice() const { return isKeyPacksHalfPrice; }
  bool IsInLevel() const { return !isDeactivate; }

  Signal<> onRefresh, onSetPacks, onRefreshMoneyPacks, onPlayShineEffect, onStopShineEffect;
  /// Reports the membership plans as seen, if they are in view and the player holds none; with
  /// `onlyOnce`, only the first time.
  void RunSubscriptionSeenTest(bool onlyOnce);

  /// When the page has moved by more than a little.
  Signal<> onScrollRectValueChanged;

 protected:
  void OnWake() override;
  void OnStart() override { StartRoutine(StartUpRoutine()); }

 private:
  Routine StartUpRoutine();
  Routine MembershipRefreshRoutine();
  Routine ScrollRoutine(ShopSection section, int frames);
  Routine ScrollToBundleFTUERoutine();
  Routine ScrollToPrepaidNoAdsRoutine();

  void SetUpCanvases();
  void CheckDadEduvodiSale();
  void HandleStartNoAdsClaimed();
  void OnScroll(Vec2 position);
  void ShowPrepaidNoAds(bool show);
  void ShowPrepaidNoAdsBundle();
  void ForEachPack(const std::function<void(IAPPack&)>& action);
  static bool HasTimeWithoutAds();

  ShopView view;
  std::vector<Ref<IAPPack>> extraPacks;
  Ref<Node> prepaidNoAdsBundlePack;
  bool isDeactivate;
  bool isShowing = false;
  bool isKeyPacksHalfPrice = false;
  float lastScrollValue = 1;
  static constexpr float DeadZoneScrollValue = 0.02f;
  static inline bool isPurchasedRemoveAds = false;
};

}  // namespace peel
