#pragma once

#include "core/framework/scene_singleton.h"
#include "engine/base/signal.h"

namespace peel {

/// Decides which no-ads offer the player is shown next. Many features also read IsEnabledOnStart
/// as a general switch, after waiting for HasInitialized.
class PermanentNoAdsController : public SceneSingleton<PermanentNoAdsController> {
 public:
  /// Saved by number.
  enum class OfferState {
    Offer30DBundle = 0,
    Offer7DBundle = 1,
    OfferLifetime = 2,
    NonPayer = 3,
    Offer30D = 4,
  };

  static constexpr std::string_view PrefsFlowStep = "permanent_no_ads_flow_step";
  static constexpr std::string_view PrefsPurchasedCount = "no_ads_purchased_count";
  static constexpr std::string_view PrefsFlowStarted = "permanent_no_ads_flow_started";

  /// The remote switch, as it stood when live-ops last came up.
  bool IsEnabledOnStart() const { return isEnabledOnStart; }
  bool HasInitialized() const { return hasInitialized; }
  /// IsEnabledOnStart, or false where there is no controller.
  static bool IsOn() { return Instance() && Instance()->isEnabledOnStart; }

  static OfferState CurrentState();
  /// The current state, except that a cooldown puts the 30-day offer in the lifetime one's place.
  static OfferState OfferedShown();
  /// The seconds that the shown offer has left.
  static uint64_t TimeLeft();
  /// Grants of no-ads hours that the sequence has counted.
  static int NoAdsPurchasedCount();
  static void IncrementPurchasedCount();
  /// The sequence has taken over from any paid time that the player had before it was switched on.
  static bool PermanentNoAdsFlowStarted();

  static void TryShowNoAdsOffer() { ShowOfferPopup(); }
  static void ShowOfferPopup();
  /// Whether one of the popups that ShowOfferPopup opens is up.
  static bool IsOfferShowing();

  /// Runs each time live-ops reports itself initialised.
  void SetupPermanentNoAdsEnabled();
  void UpdateEnabled();

  Signal<> onUpdateState;

 private:
  void OnStart() override;
  void OnHoursGranted();
  void On30DPurchased();
  void OnBundleDurationEnded();
  void OnBundleWindowPassed();
  void OnPaidTimeOver();
  void UpdateState(bool declined);

  bool isEnabledOnStart = false;
  bool hasInitialized = false;
};

}  // namespace peel
