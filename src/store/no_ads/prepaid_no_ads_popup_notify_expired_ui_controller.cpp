/*
 * Reminds a player to renew paid no-ads time when three days are left, when one day is left and
 * once it is over. TryShow tests the gate and the open windows and waits for a turn in the menu;
 * Show then picks the section to sell, sets the view and marks the window as shown. While the
 * popup is up, CountDownRoutine runs the time down and swaps to the expired view at the end, and
 * Update fills in the price. A successful renewal hides the popup and shows what was bought.
 */
#include "store/no_ads/prepaid_no_ads_popup_notify_expired_ui_controller.h"

#include <fmt/core.h>

#include "collections/collection_event_popup_ui_helper.h"
#include "core/animation/tween_shortcuts.h"
#include "core/kit/kit.h"
#include "core/player/user_data.h"
#include "core/save/secure_prefs.h"
#include "core/util/time_format.h"
#include "core/widgets/countdown.h"
#include "engine/base/clock.h"
#include "menus/main/main_menu_ui_controller.h"
#include "menus/main/menu_snapshots.h"
#include "platform/connection_monitor.h"
#include "platform/live_ops.h"
#include "shell/app_controller.h"
#include "shell/purchases/hub_purchases.h"
#include "store/live_ops/balancy_manager.h"
#include "store/membership/membership_controller.h"
#include "store/no_ads/no_ads_content.h"
#include "store/no_ads/permanent_no_ads_controller.h"
#include "store/no_ads/prepaid_no_ads_bundle_controller.h"
#include "store/packs/store_packs.h"
#include "store/purchasing/iap_manager.h"

namespace peel {
namespace {

using Self = PrepaidNoAdsPopupNotifyExpiredUIController;
using Status = IAPManager::PurchaseStatus;

constexpr float OverlaySeconds = 0.15f;
constexpr Color RenewColor = ui::palette::Gold;

int64_t Now() { return LiveOps::Get().ServerTime(); }
int64_t Expiry() { return SecurePrefs::GetLong(AppController::PrefsHourlyRemoveAds); }

std::string Hex(Color color) {
  // Gives the six hex digits used in the text's colour tag; alpha is left out.
  return fmt::format("{:02X}{:02X}{:02X}", ToByte(color.r * 255), ToByte(color.g * 255),
                     ToByte(color.b * 255));
}

PrepaidNoAdsBundleController& Bundle() { return *PrepaidNoAdsBundleController::Instance(); }

}  // namespace

Self::Windows Self::OpenWindows(int64_t expiry, int64_t now) {
  const int64_t from3Days = expiry - 3 * DayInSeconds;
  const int64_t from1Day = expiry - DayInSeconds;
  // The windows do not overlap. For an end on day 30 they are day 27 up to 29, day 29 up to 30,
  // and day 30 onwards. A mark closes a window only if it is no older than the window's start: one
  // from day 27.5 closes the first, but after a renewal to day 60 that window starts on day 57 and
  // is open again.
  return {
      .in3Days =
          SecurePrefs::GetLong(PrefsShownIn3Days) < from3Days && from3Days <= now && now < from1Day,
      .in1Day =
          SecurePrefs::GetLong(PrefsShownIn1Day) < from1Day && from1Day <= now && now < expiry,
      .expired = SecurePrefs::GetLong(PrefsShownExpired) < expiry && now >= expiry,
  };
}

Self::PrepaidNoAdsPopupNotifyExpiredUIController(View view)
    : view(view), core({view.popup, view.timed, view.bundle}), hexTextRenewColor(Hex(RenewColor)) {}

bool Self::PassesGate() {
  const Ref<BalancyManager> liveOps = BalancyManager::Instance();
  // The last condition is a flag that Show clears with the expired view, so no further reminder
  // passes until it is set again.
  return !HubPurchases::HasPermanentRemoveAds() && !MembershipController::HasMembership() &&
         ConnectionMonitor::Get().IsInternetReachable() && liveOps && liveOps->HasInitialized() &&
         UserData::IsUserAlreadyBoughtPrepaidNoAds();
}

bool Self::CanShowPopupNotifExpired() {
  return PassesGate() && OpenWindows(Expiry(), Now()).expired;
}

void Self::OnWake() {
  core.Attach(
      *this, [this] { Renew30D(); }, [this] { RenewBundle(); });
  for (NoAdsOfferSection* section : {&core.Parts().timed, &core.Parts().bundle}) {
    // Both sections start with the loading text, which stays until Update has a price.
    section->textPrice->SetText(PriceText(NoAdsOffers::LoadingText));
  }
  // Closing only hides: a reminder is not an offer of the sequence.
  view.popup->buttonClose->onClick.Disconnect(this);
  view.popup->buttonClose->onClick.Connect(this, &Self::Hide);
  view.popup->window->SetActive(false);
}

void Self::TryShow() {
  if (!PassesGate()) return;
  const Windows open = OpenWindows(Expiry(), Now());
  if (!open.in3Days && !open.in1Day && !open.expired) return;
  // The view is chosen before the wait. If the time runs out meanwhile, CountDownRoutine starts at
  // 0 and swaps to the expired view itself.
  StartRoutine(ShowWhenMenuAllows(/*expired=*/!open.in3Days && !open.in1Day));
}

Routine Self::ShowWhenMenuAllows(bool expired) {
  // Turns are taken only where the main menu exists; elsewhere the reminder shows at once.
  if (MainMenuUIController::Instance()) {
    co_await CollectionEventPopupUIHelper::WaitForTurn(*this, [this] { return IsShowing(); });
  }
  Show(expired);
}

void Self::Show(bool expired) {
  // A second call while the popup is up changes nothing, so the countdown and animations are not
  // restarted.
  if (std::exchange(isShowing, true)) return;
  const bool bundleOnSale =
      MenuSnapshots::IsNoAdsBundleCanShow() && !Bundle().IsInCooldown() &&
      PermanentNoAdsController::OfferedShown() != PermanentNoAdsController::OfferState::Offer30D;
  // With the sequence on, someone who bought the bundle is offered it again even while it is off
  // sale. A player at the plain 30-day step gets the timed section, unless that purchase record is
  // set.
  if (bundleOnSale || (PermanentNoAdsController::IsOn() && Bundle().HasPurchasedNoAdsBundle())) {
    core.ShowBundleSection(*StorePacks::Get().prepaidNoAdsBundlePack);
  } else {
    core.ShowTimedSection();
  }
  if (expired) {
    view.viewHasExpired->SetActive(true);
    view.viewWillExpire->SetActive(false);
    UserData::SetIsUserAlreadyBoughtPrepaidNoAds(false);
  } else {
    RestartRoutine(countdown, CountDownRoutine());
    view.viewHasExpired->SetActive(false);
    view.viewWillExpire->SetActive(true);
  }
  // Judged by the clock as the popup opens, since the wait for a turn may have carried it into a
  // later window than the one TryShow found.
  MarkWindows();
  view.popup->buttonClose->SetActive(true);
  view.popup->buttonClose->SetInteractable(true);
  view.popup->overlay->SetActive(true);
  TweenShortcuts::FadeIn(view.popup->overlay, ui::DimmerOpacity, OverlaySeconds);
  TweenShortcuts::ScaleIn(view.popup->window, ui::PopInSeconds);
}

void Self::MarkWindows() const {
  // The same reading tests the window and marks it, so the mark cannot fall outside the window it
  // closes.
  const int64_t now = Now();
  const Windows open = OpenWindows(Expiry(), now);
  if (open.in3Days) SecurePrefs::SetLong(PrefsShownIn3Days, now);
  if (open.in1Day) SecurePrefs::SetLong(PrefsShownIn1Day, now);
  if (open.expired) SecurePrefs::SetLong(PrefsShownExpired, now);
}

Routine Self::CountDownRoutine() {
  // The time is unsigned: a countdown that starts at 0 is over before it begins, and never wraps.
  constexpr auto day = static_cast<uint64_t>(DayInSeconds);
  uint64_t shown = AppController::HourlyRemoveAdsTimeLeft();
  co_await CountDownTo(
      &AppController::HourlyRemoveAdsTimeLeft, [this, shown](uint64_t left) mutable {
        view.textTimeLeft->SetText(LongExtensions::ToCustomTimeFormat(static_cast<int64_t>(left)));
        // The last day's window opens as the count passes a day, by however
        // much it moved since it was last shown.
        if (shown > day && left <= day) MarkWindows();
        // Updated after the comparison, so the crossing is caught once: 86403 to 86399 marks the
        // window, 86399 to 86398 does not.
        shown = left;
      });
  // Held in a local so that the callback carries the node itself and needs nothing from this
  // object.
  const Ref<Node> hasExpired = view.viewHasExpired;
  TweenShortcuts::ScaleOut(view.viewWillExpire, ui::PopInSeconds)
      .HideOnComplete(view.viewWillExpire)
      .OnComplete([hasExpired] { TweenShortcuts::ScaleIn(hasExpired, ui::PopInSeconds); })
      .Owner(*this);
  // The player has now seen the expired view, so its window is marked too; otherwise the same end
  // would bring up another reminder.
  MarkWindows();
}

void Self::Hide() {
  if (!std::exchange(isShowing, false)) return;
  countdown.Stop();
  // The swap between the two views may still be running when the popup closes, so its tweens are
  // stopped before the core hides.
  TweenShortcuts::StopTweens(view.viewWillExpire, true);
  TweenShortcuts::StopTweens(view.viewHasExpired, true);
  core.Hide();
}

// The price is asked for while the reminder shows, from its first frame on, so that an idle screen
// does no work for it.
void Self::Update() {
  if (!isShowing || HubPurchases::HasPermanentRemoveAds()) return;
  const bool bundle = core.IsShowingBundle();
  NoAdsOfferSection& section = bundle ? core.Parts().bundle : core.Parts().timed;
  // The product follows the section on show, so the price polled below belongs to what the buy
  // button sells.
  section.price.Track(bundle ? AppController::PrepaidNoAdsBundleId()
                             : AppController::Instance()->PrepaidNoAdsId());
  // A poll without a price leaves the text as it was. The button is made interactable here only
  // together with a price.
  if (const std::optional<std::string> price = section.price.Poll(Clock::Get().DeltaTime())) {
    section.textPrice->SetText(PriceText(*price));
    section.buttonBuy->SetInteractable(true);
  }
}

std::string Self::PriceText(std::string_view price) const {
  return fmt::format("<color=#{}>{}</color> {}", hexTextRenewColor, RenewText, price);
}

void Self::Renew30D() {
  IAPManager::Instance()->Purchase(
      AppController::Instance()->PrepaidNoAdsId(), NoAdsContent::Get().locations.expiryReminder,
      IAPManager::AfterSave({this, [this](const IAPManager::PurchaseResult& result) {
                               // On any other result the popup stays up, and the player can try
                               // again or close it.
                               if (result.status != Status::Success) return;
                               // Hidden first, so that the reminder is out of the way when the
                               // bought time is shown.
                               Hide();
                               NoAdsOffers::ShowBoughtTime(NoAdsOffers::PrepaidPack());
                             }}));
}

// Follows the same course as Renew30D, with the bundle's product and the bundle's own display of
// what was bought.
void Self::RenewBundle() {
  IAPManager::Instance()->Purchase(
      AppController::PrepaidNoAdsBundleId(), NoAdsContent::Get().locations.expiryReminder,
      IAPManager::AfterSave({this, [this](const IAPManager::PurchaseResult& result) {
                               if (result.status != Status::Success) return;
                               Hide();
                               NoAdsOffers::ShowBoughtBundle(
                                   *StorePacks::Get().prepaidNoAdsBundlePack);
                             }}));
}

}  // namespace peel
