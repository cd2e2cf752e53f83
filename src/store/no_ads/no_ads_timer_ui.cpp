/*
 * Runs the menu button that opens the no-ads offers and shows either a plain sign or the ad-free
 * time left. Build makes both looks hidden and OnStart picks one; later a claim or the end of the
 * countdown swaps them through ShowTimer and HideTimer. `isTimerVisible` remembers the choice, so
 * that a countdown stopped by OnDisable is taken up again by OnEnable. A membership hides the
 * whole node, while the permanent right hides just the looks.
 */
#include "store/no_ads/no_ads_timer_ui.h"

#include "core/animation/tween_shortcuts.h"
#include "core/kit/kit.h"
#include "core/util/time_format.h"
#include "core/widgets/countdown.h"
#include "shell/app_controller.h"
#include "shell/purchases/hub_purchases.h"
#include "store/membership/membership_controller.h"
#include "store/no_ads/permanent_no_ads_controller.h"

namespace peel {
namespace {

using namespace ui;

constexpr Vec2 FaceSize{176, 176};
constexpr float TimerSymbolSize = 84;

}  // namespace

Element NoAdsTimerUI::Build() {
  const Element looks =
      Stack{Symbol("no-ads", IconSize::Medium).Name("plainLook").Hidden(),
            Column{Symbol("no-ads", TimerSymbolSize),
                   Line("", style::Caption.On(tone::Orange)).Name("textRemainingTime")}
                .Gap(0)
                .Name("timerLook")
                .Hidden()};
  return ButtonWith("buttonRemoveAds", tone::Orange, FaceSize, looks)
      .Name("noAdsTimerUI")
      .Do([](Node& node) {
        View view;
        view.buttonRemoveAds = node.Get<Button>();
        view.plainLook = PartOf(node, "plainLook");
        view.timerLook = PartOf(node, "timerLook");
        view.textRemainingTime = PartOf(node, "textRemainingTime").Get<Text>();
        node.Add<NoAdsTimerUI>(view);
      });
}

// Nothing shows or reacts until OnStart knows what the player owns.
void NoAdsTimerUI::OnWake() {
  view.plainLook->SetActive(false);
  view.timerLook->SetActive(false);
  view.buttonRemoveAds->SetInteractable(false);
}

void NoAdsTimerUI::OnStart() {
  isStarted = true;
  // Read once and kept, so that the later handlers go by the same answer as the start.
  isSubscriptionEnabledOnStart = AppController::IsSubscriptionEnabled();
  view.buttonRemoveAds->onClick.Connect(this, [] { PermanentNoAdsController::ShowOfferPopup(); });
  AppController& app = *AppController::Instance();
  app.onSubscriptionPurchased.Connect(this, [this](const IAPPackSO&) { HideIfSubscribed(); });
  // Comes before the choice of look, which depends on whether the time left is 0.
  ReadTime();
  // Returns with both looks still hidden and the button locked, which is how an owner of the
  // permanent right sees no button.
  if (HubPurchases::HasPermanentRemoveAds()) return;
  if (isSubscriptionEnabledOnStart && MembershipController::HasMembership()) {
    SetActive(false);
    return;
  }
  view.buttonRemoveAds->SetInteractable(true);
  app.onClaimHourlyRemoveAds.Connect(this, &NoAdsTimerUI::OnHourlyNoAdsClaimed);
  app.onClaimRemoveAds.Connect(this, &NoAdsTimerUI::OnPermanentNoAdsClaimed);
  if (remainingTimeInSeconds == 0) {
    view.plainLook->SetActive(true);
    return;
  }
  isTimerVisible = true;
  view.timerLook->SetActive(true);
  countdown = StartRoutine(CountDownRoutine());
}

void NoAdsTimerUI::OnEnable() {
  // Enabling can come before OnStart, which starts the first countdown itself. Later the time is
  // read anew, since it ran on while the node was off.
  if (!isStarted || !isTimerVisible || countdown.IsRunning()) return;
  ReadTime();
  countdown = StartRoutine(CountDownRoutine());
}

void NoAdsTimerUI::OnDisable() { countdown.Stop(); }

void NoAdsTimerUI::ReadTime() {
  remainingTimeInSeconds = AppController::HourlyRemoveAdsTimeLeft();
  view.textRemainingTime->SetText(
      LongExtensions::ToCustomSimplifiedTimeFormat(static_cast<int64_t>(remainingTimeInSeconds)));
}

Routine NoAdsTimerUI::CountDownRoutine() {
  co_await CountDownTo(&AppController::HourlyRemoveAdsTimeLeft, [this](uint64_t left) {
    remainingTimeInSeconds = left;
    view.textRemainingTime->SetText(
        LongExtensions::ToCustomSimplifiedTimeFormat(static_cast<int64_t>(left)));
  });
  // Reached when the time has run out. Clearing `isTimerVisible` here keeps the next OnEnable from
  // starting a countdown at 0.
  HideTimer();
  if (isSubscriptionEnabledOnStart) HideIfSubscribed();
}

void NoAdsTimerUI::ShowTimer() {
  isTimerVisible = true;
  // On an inactive node the routine is left to OnEnable, which finds `isTimerVisible` already set.
  if (IsActiveInHierarchy() && !countdown.IsRunning()) countdown = StartRoutine(CountDownRoutine());
  view.plainLook->SetActive(false);
  TweenShortcuts::ScaleIn(view.timerLook, PopInSeconds);
}

void NoAdsTimerUI::HideTimer() {
  view.plainLook->SetActive(true);
  view.timerLook->SetActive(false);
  isTimerVisible = false;
}

void NoAdsTimerUI::ForceHide() {
  view.buttonRemoveAds->SetInteractable(false);
  view.plainLook->SetActive(false);
  view.timerLook->SetActive(false);
}

void NoAdsTimerUI::HideIfSubscribed() { SetActive(!MembershipController::HasMembership()); }

void NoAdsTimerUI::OnHourlyNoAdsClaimed() {
  // A membership may have switched the node off. It has to be on before ShowTimer, which starts
  // the countdown only on an active node.
  if (isSubscriptionEnabledOnStart) SetActive(true);
  ReadTime();
  // With the timer already up, the new text is enough: the running countdown asks for the time
  // left itself.
  if (!isTimerVisible) ShowTimer();
}

void NoAdsTimerUI::OnPermanentNoAdsClaimed() {
  view.buttonRemoveAds->SetInteractable(false);
  const Ref<NoAdsTimerUI> self = *this;
  TweenShortcuts::ScaleOut(GetNode(), PopInSeconds)
      .OnComplete([self] {
        self->view.plainLook->SetActive(false);
        self->view.timerLook->SetActive(false);
        // Undoes the shrinking once both looks are off, so the node is back at full size with
        // nothing to see.
        self->GetNode().SetScale(1);
      })
      .Owner(*this);
}

}  // namespace peel
