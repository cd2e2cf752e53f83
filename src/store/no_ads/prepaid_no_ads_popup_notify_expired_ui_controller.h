#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/framework/scene_singleton.h"
#include "store/no_ads/no_ads_offer_popup.h"

namespace peel {

class Image;

/// Reminds a player who bought time without ads that it is running out, or has, and offers to
/// renew it. It shows at most once from 3 days before the end, once from 1 day before, and once
/// from the end on.
class PrepaidNoAdsPopupNotifyExpiredUIController
    : public SceneSingleton<PrepaidNoAdsPopupNotifyExpiredUIController> {
 public:
  // These spellings are the save format.
  static constexpr std::string_view PrefsShownIn3Days =
      "notif_hourly_remove_ads_will_expired_in_3d";
  static constexpr std::string_view PrefsShownIn1Day = "notif_hourly_remove_ads_will_expired_in_1d";
  static constexpr std::string_view PrefsShownExpired = "notif_hourly_remove_ads_has_expired";
  static constexpr const char* RenewText = "RENEW";
  static constexpr int64_t DayInSeconds = 86400;

  struct View {
    Ref<ui::PopupFrame> popup;
    NoAdsOfferSection timed, bundle;
    Ref<Node> viewWillExpire, viewHasExpired;
    Ref<Text> textTimeLeft;
  };

  /// Which reminders are due at `now` for paid time that ends at `expiry`.
  struct Windows {
    bool in3Days = false, in1Day = false, expired = false;
  };
  static Windows OpenWindows(int64_t expiry, int64_t now);

  explicit PrepaidNoAdsPopupNotifyExpiredUIController(View view);

  /// Shows the reminder that is due, if any.
  void TryShow();
  /// Whether the reminder of time that has run out is due.
  static bool CanShowPopupNotifExpired();
  bool IsShowing() const { return isShowing; }
  void Hide();

 private:
  static bool PassesGate();
  void OnWake() override;
  void Update() override;
  Routine ShowWhenMenuAllows(bool expired);
  void Show(bool expired);
  void MarkWindows() const;
  Routine CountDownRoutine();
  void Renew30D();
  void RenewBundle();
  std::string PriceText(std::string_view price) const;

  View view;
  NoAdsOfferPopup core;
  std::string hexTextRenewColor;
  RoutineHandle countdown;
  bool isShowing = false;
};

}  // namespace peel
