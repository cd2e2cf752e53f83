#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/framework/scene_singleton.h"
#include "engine/base/date_time.h"
#include "engine/base/signal.h"
#include "engine/routine/routines.h"

namespace peel {

class DailyOfferShopUI;

/// Sells one pack a day in the menu's shop, at most three times, until the server's midnight. It
/// chooses the day's offer and its price, and counts the purchases.
class DailyOfferShopController : public SceneSingleton<DailyOfferShopController> {
 public:
  // The save's spellings, which stored games hold.
  static constexpr std::string_view PrefsNextTimestamp = "prefs_dailyoffershop_next_timestamp";
  static constexpr std::string_view PrefsPurchaseTimestamp =
      "prefs_dailyoffershop_purchase_timestamp";
  static constexpr std::string_view PrefsPurchasedCount = "prefs_dailyoffershop_purchased_count";
  static constexpr int MaxPurchasePerDay = 3;

  explicit DailyOfferShopController(Ref<DailyOfferShopUI> offerShopUI) : offerShopUI(offerShopUI) {}

  /// Both in ticks of the server's clock.
  static int64_t NextTimestamp();
  static int64_t PurchaseTimestamp();
  static int PurchasedTodayCount();
  static DateTime Now();
  static int64_t CooldownTicks();
  /// Whole seconds, rounded up.
  static int64_t NextRefresh();

  int RotationIndex() const { return rotationIndex; }
  int PriceIndex() const { return priceIndex; }

  /// Each frame, with the whole seconds left.
  Signal<int64_t> OnTimerUpdate;
  Signal<int> OnPurchaseCountUpdate;

 private:
  /// The page may be put away before live-ops has come up: the wait starts again on its return.
  void OnEnable() override {
    if (!isRunning && !startRoutine.IsRunning()) startRoutine = StartRoutine(Start());
  }
  void Update() override;
  Routine Start();
  /// A new day clears the count and may bring another offer.
  void CheckRefresh();
  void Refresh();
  void ChooseRotation();
  void ChoosePrice();
  void BindOffer();
  void OnPurchased();

  Ref<DailyOfferShopUI> offerShopUI;
  std::vector<int> offerRotations;
  int rotationIndex = 0;
  int priceIndex = 0;
  RoutineHandle startRoutine;
  bool isRunning = false;
};

}  // namespace peel
