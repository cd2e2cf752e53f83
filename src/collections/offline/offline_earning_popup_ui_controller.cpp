/*
 * Builds the popup, fills it in for one offer and runs its closing in two stages. Show stores the
 * amount and both callbacks; Hide, wired to the collect button, runs the first callback at once
 * and starts the closing animation. OnHidden then runs the second one and plays the money effect.
 * While the popup is up, the menu's money counter is raised above it and cannot be pressed.
 */
#include "collections/offline/offline_earning_popup_ui_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "core/util/time_format.h"
#include "economy/counters/money_currency_ui_controller.h"
#include "menus/main/main_menu_ui_controller.h"

namespace peel {
namespace {

constexpr int SortingOrder = ui::PopupSortingOrder + 2;

std::string TimeText(int64_t seconds) {
  return LongExtensions::ToCustomSimplifiedTimeFormat(seconds, true);
}

}  // namespace

void OfflineEarningPopupUIController::AddTo(Node& parent) {
  using namespace ui;
  View view;
  view.popup =
      Popup(parent, "OfflineEarningPopup", {.title = "Welcome back!", .sortingOrder = SortingOrder},
            Column{Icon("fox", IconSize::Hero),
                   Body("").Name("textTimeDescription").Into(view.textTimeDescription),
                   Pill({Icon("coin", IconSize::Medium),
                         LightLabel("0").Name("textMoneyAmount").Into(view.textMoneyAmount)}),
                   Column{ProgressBar("imageFillBar", 0, tone::Gold).Into(view.imageFillBar),
                          Caption("").Name("textMaxTime").Into(view.textMaxTime)}
                       .Gap(space::Tiny),
                   PrimaryButton("buttonCollect", "Collect")
                       .Add<ImageShineEffect>()
                       .Into(view.buttonCollect)
                       .Into(view.imageShineEffectCollect)}
                .Gap(space::Medium));
  // The view is passed on only here, after Popup has built the tree and the Into calls have filled
  // its references.
  view.popup->GetNode().Add<OfflineEarningPopupUIController>(view);
}

void OfflineEarningPopupUIController::OnWake() {
  view.buttonCollect->onClick.Connect(this, &OfflineEarningPopupUIController::Hide);
}

void OfflineEarningPopupUIController::Show(int64_t offlineSeconds, BigInteger amount,
                                           int64_t maxOfflineSeconds, Callback<> hideBegin,
                                           Callback<> hideComplete) {
  // A second call while the popup is up is dropped whole, callbacks included, so the first offer
  // keeps its amount.
  if (isShowing) return;
  isShowing = true;
  if (const auto menu = MainMenuUIController::Instance()) {
    menu->SetMoneySortingOrder(SortingOrder + 5);
    MoneyCurrencyUIController::SetInteractable(false);
  }
  moneyAmount = std::move(amount);
  onHideBegin = std::move(hideBegin);
  onHideComplete = std::move(hideComplete);
  view.textTimeDescription->SetText(
      fmt::format("You've been away for <color=#2AA113>{}</color>", TimeText(offlineSeconds)));
  view.textMoneyAmount->SetText(moneyAmount.ToString());
  view.textMaxTime->SetText("Max: " + TimeText(maxOfflineSeconds));
  // 5400 seconds out of 7200 fill 0.75 of the bar; 10000 would give 1.39 and is cut to 1 below. A
  // limit of 0 shows a full bar and avoids the division.
  const double fill = maxOfflineSeconds > 0 ? static_cast<double>(offlineSeconds) /
                                                  static_cast<double>(maxOfflineSeconds)
                                            : 1.0;
  view.imageFillBar->SetValue(static_cast<float>(std::min(1.0, fill)));
  view.buttonCollect->SetInteractable(true);
  view.imageShineEffectCollect->Play();
  view.popup->Show();
}

void OfflineEarningPopupUIController::Hide() {
  if (!isShowing) return;
  // Cleared before the callback runs, so another call to Hide returns early and cannot pay again.
  isShowing = false;
  view.buttonCollect->SetInteractable(false);
  // The member is emptied before the call, so the callback and what it captured are not kept for
  // the next show.
  std::exchange(onHideBegin, nullptr)();
  view.popup->Hide({this, &OfflineEarningPopupUIController::OnHidden});
}

void OfflineEarningPopupUIController::OnHidden() {
  view.imageShineEffectCollect->Stop();
  // Runs before the money effect, since the caller uses it to let the counter update again; the
  // other way round, the effect would start on a paused counter.
  std::exchange(onHideComplete, nullptr)();
  MoneyCurrencyUIController::AddMoneyWithCurrencyEffect(
      moneyAmount, Vec2(0), {this, [] {
                               // The menu is looked up again rather than captured, as it may be
                               // gone by the time this runs. Pressing is restored either way.
                               if (const auto menu = MainMenuUIController::Instance())
                                 menu->ResetMoneyCurrencySortingOrder();
                               MoneyCurrencyUIController::SetInteractable(true);
                             }});
}

}  // namespace peel
