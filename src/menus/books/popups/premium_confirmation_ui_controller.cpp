#include "menus/books/popups/premium_confirmation_ui_controller.h"

#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "economy/gem_icon.h"
#include "menus/main/menu_snapshots.h"

namespace peel {

using namespace ui;

void PremiumConfirmationUIController::AddTo(Node& menu) {
  View view;
  view.popup =
      Popup(menu, "PremiumConfirmationPopup",
            {.title = "Unlock", .tone = tone::Plum, .closeButton = true},
            Column{
                Line("", style::Title).Name("titleText").Into(view.titleText),
                Stack{Rays(IconSize::Hero * 1.3f), Icon("unlocked", IconSize::Large * 1.3f)}.Height(
                    IconSize::Hero),
                Body("").Name("descriptionText").Into(view.descriptionText),
                PriceButton("purchaseButton", "Yes", "coin")
                    .Size(ButtonSize::Large)
                    .Add<ImageShineEffect>()
                    .Into(view.purchaseButton)
                    .Into(view.purchaseButtonText)
                    .Into(view.purchaseShineEffect)
                    .Part("icon", view.iconMoney),
            }
                .Gap(space::Medium));
  view.popup->GetNode().Add<PremiumConfirmationUIController>(view);
}

void PremiumConfirmationUIController::OnWake() {
  view.popup->buttonClose->onClick.Connect(this, &PremiumConfirmationUIController::Hide);
  view.purchaseButton->onClick.Connect(this, [this] { onPurchase(); });
}

void PremiumConfirmationUIController::Show(std::string_view title, std::string_view description,
                                           ConfirmationButtonSettings purchaseButtonSetting,
                                           bool isPurchaseViaMoney) {
  if (isShowing) return;
  // A hide that is still running gets to call back.
  CompleteAndKillTweens(view.popup->window);
  isShowing = true;
  onPurchase = std::move(purchaseButtonSetting.buttonCallback);

  view.titleText->SetText(title);
  view.descriptionText->SetText(description);
  view.iconMoney->SetActive(isPurchaseViaMoney);
  view.purchaseButtonText->SetInlineSprites(
      {MenuSnapshots::IsLinearFTUEEnabledOnStart() ? GemIcon() : IconSprite("key")});
  UpdatePriceText(purchaseButtonSetting.label.empty() ? "Yes" : purchaseButtonSetting.label);
  ShowOverlay();

  const Ref<Button> buttonClose = view.popup->buttonClose;
  buttonClose->SetInteractable(false);
  buttonClose->GetNode().Get<ButtonLook>().SetGreysOut(false);
  view.purchaseShineEffect->Play();
  sequence = MakeSequence(this)
                 .Append(TweenShortcuts::ScaleIn(view.popup->window, PopInSeconds))
                 .Append(TweenShortcuts::ScaleIn(buttonClose, PopInSeconds))
                 .OnComplete([buttonClose] { buttonClose->SetInteractable(true); })
                 .Unscaled();
}

void PremiumConfirmationUIController::Hide() {
  if (!isShowing) return;
  BeginHiding();
  TweenShortcuts::ScaleOut(view.popup->window, PopInSeconds).OnComplete([this] {
    HideWindow();
    OnHideComplete.Raise();
  });
}

void PremiumConfirmationUIController::HideImmediately() {
  if (!isShowing) return;
  BeginHiding();
  HideWindow();
}

void PremiumConfirmationUIController::BeginHiding() {
  isShowing = false;
  onPurchase = nullptr;
  sequence.Kill();
  HideOverlay();
}

void PremiumConfirmationUIController::HideWindow() {
  view.purchaseShineEffect->Stop();
  view.popup->window->SetActive(false);
}

void PremiumConfirmationUIController::ShowOverlay() {
  // An overlay without its window would cover the menu for good.
  view.popup->overlay->SetActive(isShowing);
}

void PremiumConfirmationUIController::HideOverlay() { view.popup->overlay->SetActive(false); }

void PremiumConfirmationUIController::UpdatePriceText(std::string_view priceText) {
  view.purchaseButtonText->SetText(priceText);
}

}  // namespace peel
