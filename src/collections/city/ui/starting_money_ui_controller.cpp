/*
 * Offers the player the city's starting money and leads them into the city. The city controller
 * signals the amount, the popup shows it, and the button starts OpenCityNow, which closes the
 * popup, selects the City page, saves the money and sends the coins flying. OnCoinsArrived
 * finishes by opening the tutorial. Input is off from the button press until the coins arrive, so
 * that last step must be reached for the player to regain control.
 */
#include "collections/city/ui/starting_money_ui_controller.h"

#include "collections/city/building_controller.h"
#include "collections/city/ui/building_tutorial_popup_info_ui_controller.h"
#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "core/util/number_format.h"
#include "economy/counters/money_currency_ui_controller.h"
#include "engine/routine/waits.h"
#include "engine/tween/tween_graphics.h"
#include "engine/tween/tweens.h"
#include "menus/main/main_menu_ui_controller.h"
#include "platform/orvo_analytics.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

constexpr float OverlayOpacity = 0.95f;
// Also the time OpenCityNow waits for the popup to close, so the closing animation and the page
// change stay in step.
constexpr float PopSeconds = 0.25f;

}  // namespace

void StartingMoneyUIController::AddTo(Node& parent) {
  using namespace ui;
  View view;
  view.popup = Popup(
      parent, "StartingMoneyPopup",
      {.title = "Your city awaits!", .sortingOrder = PopupSortingOrder + 2},
      Column{Icon("cityscape", IconSize::Hero), Body("Here are some coins to start building."),
             Pill({Icon("coin", IconSize::Medium),
                   LightLabel("+0").Name("textMoney").Into(view.textMoney)}),
             PrimaryButton("buttonOpenCityNow", "Open city now")
                 .Add<ImageShineEffect>()
                 .Into(view.buttonOpenCityNow)
                 .Into(view.imageShineEffect)}
          .Gap(space::Medium));
  view.popup->GetNode().Add<StartingMoneyUIController>(view);
}

void StartingMoneyUIController::OnWake() {
  view.buttonOpenCityNow->onClick.Connect(this, [this] {
    // Hide clears isShowing at once, so a second press during the closing animation cannot start a
    // second grant.
    if (!isShowing) return;
    StartRoutine(OpenCityNow());
  });
}

// Looks the city up once: the controller has to exist by now, or the popup is never told about the
// money.
void StartingMoneyUIController::OnStart() {
  if (const auto city = BuildingController::Instance()) {
    city->OnStartingMoneyReady.Connect(this, [this](const BigInteger& amount) {
      SetStartingMoneyAmount(amount);
      Show();
    });
  }
}

// The amount is kept as well as displayed, because OpenCityNow grants it later.
void StartingMoneyUIController::SetStartingMoneyAmount(BigInteger amount) {
  startingMoneyAmount = std::move(amount);
  view.textMoney->SetText("+" + Utils::FormatNumber(startingMoneyAmount).Joined());
}

void StartingMoneyUIController::Show() {
  if (isShowing) return;
  isShowing = true;
  ui::PopupFrame& popup = *view.popup;
  // A closing sequence may still be running; left alone, it would deactivate the overlay that is
  // about to be shown.
  sequence.Kill();
  view.buttonOpenCityNow->SetInteractable(true);
  popup.overlay->SetActive(true);
  // The window stays off while the overlay begins to darken. It scales in from 0.125 to 0.375
  // seconds, and the button's shine starts after that.
  popup.window->SetActive(false);
  sequence = MakeSequence(this)
                 .Insert(0, TweenFade(popup.overlay, OverlayOpacity, PopSeconds).From(0))
                 .InsertCallback(0.125f,
                                 [this] {
                                   TweenShortcuts::ScaleIn(view.popup->window, PopSeconds)
                                       .OnComplete([this] { view.imageShineEffect->Play(); })
                                       .Owner(this);
                                 })
                 .Unscaled();
}

// isShowing turns false before the animation has run, so Show can reopen the popup while it is
// still closing.
void StartingMoneyUIController::Hide() {
  if (!isShowing) return;
  isShowing = false;
  ui::PopupFrame& popup = *view.popup;
  view.buttonOpenCityNow->SetInteractable(false);
  sequence.Kill();
  view.imageShineEffect->Stop();
  TweenShortcuts::ScaleOutDeactivate(popup.window, PopSeconds);
  sequence = MakeSequence(this)
                 .Insert(0, TweenFade(popup.overlay, 0, PopSeconds).HideOnComplete(popup.overlay))
                 .Unscaled();
}

Routine StartingMoneyUIController::OpenCityNow() {
  TibController::Instance()->DisableInput();
  Hide();
  co_await WaitSeconds(PopSeconds);
  if (const auto menu = MainMenuUIController::Instance()) menu->SelectBuildingPage();
  co_await WaitFrames(3);
  // The coins and the mark that they were given are saved before they fly in.
  Grant("the city's starting money")
      .Give([amount = startingMoneyAmount] {
        UserData::AddMoney(amount, true);
        BuildingController::SetHasGivenStartingMoney(true);
      })
      .Then([this, amount = startingMoneyAmount] {
        MoneyCurrencyUIController::AddMoneyWithCurrencyEffect(
            amount, Vec2(0), {this, &StartingMoneyUIController::OnCoinsArrived});
      })
      .Commit();
}

void StartingMoneyUIController::OnCoinsArrived() {
  // Raised once the coins have landed, well after the money itself was saved in OpenCityNow.
  UserData::onMoneyChanged.Raise();
  if (const auto info = BuildingTutorialPopupInfoUIController::Instance()) info->Show();
  // Marked as seen even if the tutorial popup does not exist.
  BuildingController::SetHasSeenTutorialBuilding(true);
  // Pairs with DisableInput at the start of OpenCityNow.
  TibController::Instance()->EnableInput();
  OrvoAnalytics::FeatureUnlocked("building", "meta");
}

}  // namespace peel
