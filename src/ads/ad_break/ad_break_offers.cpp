// The no-ads and membership offers that go before or after a break.
#include <algorithm>
#include <limits>

#include "ads/ad_break/ad_break_controller.h"
#include "core/player/user_data.h"
#include "core/save/remote_vars.h"
#include "puzzle/game_controller.h"
#include "shell/app_controller.h"
#include "shell/tib_controller.h"
#include "store/membership/popups/membership_offer_popup_ui.h"
#include "store/no_ads/permanent_no_ads_controller.h"
#include "store/no_ads/prepaid_no_ads_popup_notify_expired_ui_controller.h"

namespace peel {
namespace {

bool HasRemoveAds() { return TibController::Instance()->HasRemoveAds(); }

// A popup that has no instance counts as not showing, so a step that waits for it to close does
// not wait forever.
template <class T>
bool IsShowing() {
  const Ref<T> popup = T::Instance();
  return popup && popup->IsShowing();
}

bool IsNoOfferPopup() { return !PermanentNoAdsController::IsOfferShowing(); }

bool IsReminderShowing() { return IsShowing<PrepaidNoAdsPopupNotifyExpiredUIController>(); }

bool IsMembershipOfferShowing() { return IsShowing<MembershipOfferPopupUI>(); }

void ShowMembershipOffer() {
  if (const Ref<MembershipOfferPopupUI> offer = MembershipOfferPopupUI::Instance()) {
    offer->Show(AdBreakController::SubscriptionOfferType());
  }
}

}  // namespace

void AdBreakController::PlainBreak() { ShowAdBreakUI(false, "", true); }

void AdBreakController::PauseLevel() {
  // Holds the break countdown too, so Update does not start another break while the level is
  // paused for an offer.
  isPaused = true;
  GameController::Instance()->PauseGame(this);
}

void AdBreakController::UnpauseLevel() {
  isPaused = false;
  GameController::Instance()->UnpauseGame(this);
}

void AdBreakController::OfferRemoveAds() {
  UserData::IncrementOfferRemoveAdsCounter();
  hasShowRemoveAds = true;
  if (PrepaidNoAdsPopupNotifyExpiredUIController::CanShowPopupNotifExpired()) {
    OfferReminder();
    return;
  }
  // Read after the increment, so a counter that stood at 0 gives 1 and makes this the first offer.
  // The steps below copy isFirst because they can run later, when the counter may have changed.
  const int n = UserData::OfferRemoveAdsCounter();
  const bool isFirst = n == 1;
  // At 0 or below, the first round shows the offer and then the ad, and later rounds the ad and
  // then the offer. Above 0 the two orders are swapped.
  if (RemoteVars::Get<int>("startNoAds") <= 0) {
    actionOfferRemoveAds.Enqueue(
        {.start =
             [this, isFirst] {
               PauseLevel();
               isFirst ? PermanentNoAdsController::TryShowNoAdsOffer() : PlainBreak();
             },
         .completed = [this, isFirst] { return isFirst ? IsNoOfferPopup() : !isShowing; }});
    actionOfferRemoveAds.Enqueue({.start =
                                      [this, isFirst] {
                                        // A purchase made during the first step cancels what this
                                        // one would have shown, ad or offer.
                                        if (isFirst && !HasRemoveAds()) {
                                          PlainBreak();
                                        } else if (!HasRemoveAds()) {
                                          PermanentNoAdsController::TryShowNoAdsOffer();
                                        }
                                      },
                                  .completed =
                                      [this, isFirst] {
                                        UnpauseLevel();
                                        return isFirst || HasRemoveAds() || IsNoOfferPopup();
                                      }});
    return;
  }
  actionOfferRemoveAds.Enqueue(
      {.start =
           [this, isFirst] {
             PauseLevel();
             !isFirst || HasRemoveAds() ? PermanentNoAdsController::TryShowNoAdsOffer()
                                        : PlainBreak();
           },
       .completed = [this, isFirst] { return isFirst ? !isShowing : IsNoOfferPopup(); }});
  actionOfferRemoveAds.Enqueue({.start =
                                    [this, isFirst] {
                                      isFirst ? PermanentNoAdsController::TryShowNoAdsOffer()
                                              : PlainBreak();
                                    },
                                .completed =
                                    [this, isFirst] {
                                      UnpauseLevel();
                                      return isFirst ? IsNoOfferPopup() : !isShowing;
                                    }});
}

// Takes the place of the no-ads offer when the prepaid notice is due: the notice comes first, and
// the ad waits in the second step until it has closed.
void AdBreakController::OfferReminder() {
  actionOfferRemoveAds.Enqueue(
      {.start =
           [this] {
             PauseLevel();
             if (const auto reminder = PrepaidNoAdsPopupNotifyExpiredUIController::Instance()) {
               reminder->TryShow();
             }
             if (PermanentNoAdsController::IsOn()) {
               UserData::ResetOfferRemoveAdsCounter();
             }
           },
       .completed = [] { return !IsReminderShowing(); }});
  actionOfferRemoveAds.Enqueue({.start =
                                    [this] {
                                      if (!HasRemoveAds()) PlainBreak();
                                    },
                                .completed =
                                    [this] {
                                      UnpauseLevel();
                                      // With no-ads owned no break was started, so there is
                                      // nothing to wait for.
                                      return HasRemoveAds() || !isShowing;
                                    }});
}

void AdBreakController::OfferSubscription() {
  // The counter is read once and copied into both steps, because the second step raises it. At 0
  // the membership offer comes before the break; after that the break comes first and the offer
  // follows if it is due.
  const int s = UserData::OfferSubscriptionCounter();
  actionOfferSubscription.Enqueue(
      {.start =
           [this, s] {
             PauseLevel();
             s != 0 ? PlainBreak() : ShowMembershipOffer();
           },
       .completed = [this, s] { return s != 0 ? !isShowing : !IsMembershipOfferShowing(); }});
  actionOfferSubscription.Enqueue(
      {.start =
           [this, s] {
             if (s != 0 || HasRemoveAds()) {
               // ShowAdBreakUI has already counted the break of the first step. With a target of 3
               // a count of 3 makes the offer due, provided this is at least the second session.
               const bool isDue = adBreakSubscriptionCounter >= targetOfferSubscriptionCounter &&
                                  AppController::SessionCount() >= 2;
               // Leaves the target, the offer type and the saved counter alone, so the same offer
               // is still the next one after a later break.
               if (!isDue) return;
               ShowMembershipOffer();
             } else {
               PlainBreak();
             }
             AdvanceSubscriptionTarget();
             const int last =
                 static_cast<int>(
                     AppController::Instance()->ParsedSubscriptionDisplayAfterAdType().size()) -
                 1;
             // Moves to the next type and stays on the last. An empty list gives -1, which
             // SubscriptionOfferType answers with Weekly.
             subscriptionOfferTypeTargetIndex =
                 std::min(subscriptionOfferTypeTargetIndex + 1, last);
             UserData::IncrementOfferSubscriptionCounter();
           },
       .completed =
           [this] {
             UnpauseLevel();
             return UserData::OfferSubscriptionCounter() == 1 || !IsMembershipOfferShowing();
           }});
}

void AdBreakController::AdvanceSubscriptionTarget() {
  const std::vector<int>& cadence = AppController::Instance()->ParsedSubscriptionDisplayAfterAd();
  const int last = static_cast<int>(cadence.size()) - 1;
  // Every entry is at least 1, and the target stops at the largest count, so this ends.
  while (last >= 0 && adBreakSubscriptionCounter >= targetOfferSubscriptionCounter &&
         targetOfferSubscriptionCounter < std::numeric_limits<int>::max()) {
    // The last entry repeats. With a cadence of 3, 5 and a target of 3, a count of 3 moves the
    // target to 8, and a count of 8 moves it to 13. An empty cadence never enters the loop.
    subscriptionOfferTargetIndex = std::min(subscriptionOfferTargetIndex + 1, last);
    targetOfferSubscriptionCounter = AdvanceTarget(
        targetOfferSubscriptionCounter, std::max(1, cadence[subscriptionOfferTargetIndex]));
  }
}

}  // namespace peel
